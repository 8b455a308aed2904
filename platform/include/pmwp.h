// Desktop objects of the OS/2 layer: WinCreateObject, on the freedesktop desktop.
//
// The Desktop (<WP_DESKTOP>) is the user's desktop directory: $XDG_DESKTOP_DIR, else the one
// named in user-dirs.dirs, else ~/Desktop. A WPFolder object is a directory named after its
// title; a WPProgram object is a Desktop Entry file (<title>.desktop) in its folder, with Exec,
// Path (start-up directory) and Icon from the setup string. An ASSOCFILTER registers its file
// patterns as a MIME type (application/x-tevora-<program name>) in the user's shared-mime-info
// database ($XDG_DATA_HOME/mime) and names it in MimeType; the entry is also put in
// $XDG_DATA_HOME/applications (tevora-<program name>.desktop), where file managers find the
// program that opens the type, and both caches are rebuilt.
//
// Setup strings are KEY=value pairs separated by ';' (keys in any letter case; values may be
// comma lists). Understood: OBJECTID, EXENAME, STARTUPDIR, ICONFILE, ASSOCFILTER, PROGTYPE;
// OPEN, ICONVIEW and NOAUTOCLOSE are accepted and have no counterpart on the desktop. Paths are
// OS/2 paths, mapped as DosOpen maps them. Titles are code-page text; a '^' in a title (a line
// break on the original desktop) becomes a blank.
//
// Object ids are remembered in $XDG_DATA_HOME/tevora/desktop-objects, with every object the layer
// made, so that creating an object again with the same id replaces the old one. Replacing a
// folder removes the objects the layer made in it; files the user put there stay.
#pragma once

#include "os2def.h"

// WinCreateObject flags: what to do when an object with the same OBJECTID exists.
#define CO_FAILIFEXISTS    0
#define CO_REPLACEIFEXISTS 1

// Creates a WPFolder or WPProgram object titled pszTitle in the folder pszLocation ("<WP_DESKTOP>"
// or "<object id>" of a folder object). Result: the object's handle (the same one when an object
// is replaced), or NULLHANDLE when the class, title, location, flags or setup string cannot be
// used, or an object with the id exists under CO_FAILIFEXISTS (then nothing changes), or when its
// files cannot be written.
HOBJECT WinCreateObject(PCSZ pszClassName, PCSZ pszTitle, PCSZ pszSetupString, PCSZ pszLocation,
                        ULONG ulFlags);
