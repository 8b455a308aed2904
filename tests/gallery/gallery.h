// Ids of the gallery's resources.
#pragma once

#include "os2.h"
#include "pmwin_ext.h"

// Numbers shared by the resource tables and the window procedures: a control or menu item is
// addressed by the id its table entry gave it.
enum {
  ID_MAIN = 1,
  IDM_SHOW = 100,
  IDM_DIALOG = 101,
  IDM_MSGBOX = 102,
  IDM_QUIT = 103,
  IDM_ABOUT = 10,
  DLG_GALLERY = 200,
  ID_NAME = 201,
  ID_HOLE1 = 202,
  ID_HOLE2 = 203,
  ID_HOLE3 = 204,
  ID_COUNT = 205,
  ID_LIST = 206,
  ID_CHECK1 = 207,
  ID_CHECK2 = 208,
  ID_SLIDER = 209,
  ID_ICON = 210,
  ID_GROUP = 211,
  ID_MSGBOX = 212,
};

extern const RESOURCE gallery_resources[];
extern const ULONG gallery_resource_count;
