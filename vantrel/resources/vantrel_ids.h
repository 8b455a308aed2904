// Resource ids of the installer: dialogs, their controls, the string table and the icon.
#pragma once

// ---- main dialog -----------------------------------------------------------------------------
#define DLG_MAIN           11
#define IDT_MAIN_LINE1     1000
#define IDT_MAIN_WILL      1001
#define IDT_MAIN_OTHER     1002
#define IDT_MAIN_CONTINUE  1003
#define IDT_MAIN_COPYTO    1004
#define IDE_MAIN_TARGET    200
#define IDC_MAIN_OPTION1   201  // check boxes 201 to 208: options 1 to 8
#define IDC_MAIN_OPTION8   208
#define IDT_MAIN_DISKSPACE 209

// ---- progress dialog ---------------------------------------------------------------------------
#define DLG_PROGRESS        400
#define IDS_PROGRESS_SLIDER 401
#define IDG_PROGRESS_SLIDER 402
#define IDG_PROGRESS_TEXT   403
#define IDG_PROGRESS_KEYS   404
#define IDT_PROGRESS_PHASE  4001  // the four progress lines, top to bottom
#define IDT_PROGRESS_FILE   4002
#define IDT_PROGRESS_OBJECT 4003
#define IDT_PROGRESS_SPARE  4004
#define IDT_PROGRESS_F3     1000

// ---- disk prompt ----------------------------------------------------------------------------
#define DLG_DISK        16
#define IDE_DISK_SOURCE 11
#define IDT_DISK_LABEL  12
#define IDT_DISK_NEEDS  110
#define IDI_DISK_ICON   13

// ---- copy error dialog ---------------------------------------------------------------------
#define DLG_COPY_ERROR 19
#define IDT_COPY_ERROR 4001
#define DID_COPY_EXIT  4
#define DID_COPY_RETRY 5
#define DID_COPY_SKIP  6

#define ICON_VANTREL 1000

// ---- strings -----------------------------------------------------------------------------------
#define IDS_COPYING_FILE  317
#define IDS_COPYING       319
#define IDS_DISK_LOW      359
#define IDS_BUILDING      431
#define IDS_CONFIRM_EXIT  432
#define IDS_CAPTION_ERROR 433
#define IDS_CAPTION       434
#define IDS_NO_SPACE      435
#define IDS_NO_DIRECTORY  436
#define IDS_NO_LIBDIR     437
#define IDS_COMPLETE      439
#define IDS_DOS_ERROR     20000  // 20000 + code: the copy error texts
#define IDS_NETWORK_ERROR 20032

// The installer's resource table, bound to the program itself by vantrel_bind_resources.
#include "os2.h"
BOOL vantrel_bind_resources(VOID);
