// Resource and command ids of the score keeper's shell: the action-bar menu and its commands, the
// dialogs that the command table starts, the background pictures and the program icon.
//
// The ids are fixed: the help tables, the dialog procedures and the tests name them.
#pragma once

// ---- the action-bar menu (menu resource 98) and its commands ------------------------------------
#define ID_MAINMENU 98

#define IDM_GOLFER           300
#define IDM_GOLFER_ADD       301
#define IDM_GOLFER_CHOOSE    303
#define IDM_GOLFER_DELETE    321
#define IDM_GOLFER_CLEAR     306
#define IDM_COURSE           400
#define IDM_COURSE_ADD       3000
#define IDM_COURSE_CHOOSE    402
#define IDM_COURSE_DELETE    403
#define IDM_COURSE_CLEAR     3063
#define IDM_ROUNDS           500
#define IDM_ROUNDS_ADD       501
#define IDM_ROUNDS_LIST      502
#define IDM_ROUNDS_DELETE    503
#define IDM_PRINT            600
#define IDM_PRINT_ALL        603
#define IDM_PRINT_BOTH       604
#define IDM_PRINT_GOLFER     601
#define IDM_PRINT_COURSE     602
#define IDM_PRINT_ROUND      609
#define IDM_HANDICAP         8200
#define IDM_HANDICAP_AVERAGE 8202
#define IDM_HANDICAP_GRAPH   8201
#define IDM_HANDICAP_ANALYZE 8203
#define IDM_CLEAR            3013
#define IDM_QUIT             1000
#define IDM_HELP             8100
#define IDM_ABOUT            10  // "~About Tevora", added to the system menu

// ---- dialogs ------------------------------------------------------------------------------------
// The shell's own (shell_dialogs.cpp). The golfer, course and round-entry dialogs and the box
// "Golfer and Course not choosen" (4500) have their ids in roster_resources.h and
// rounds_resources.h.
#define DLG_ABOUT          8000  // About box: credit 8001, dedication 8002, icons 8004 and 8005
#define DLG_GOLFER_ERROR   605   // "Golfer not chossen" (static 606)
#define DLG_COURSE_ERROR   608   // "Course not choosen" (static 609)
#define DLG_HANDICAP_ERROR 8300  // "Not enough rounds to compute" (static 606)

// Dialogs that other subsystems will add, started by the command table.
#define DLG_ROUND_LIST_640   502  // round lists by screen width: under 800, 800 to 1023, 1024 up
#define DLG_ROUND_LIST_800   505
#define DLG_ROUND_LIST_1024  508
#define DLG_ROUND_PICK_640   503  // round deletion and round selection, by screen width
#define DLG_ROUND_PICK_800   507
#define DLG_ROUND_PICK_1024  509
#define DLG_HANDICAP         8350
#define DLG_HANDICAP_GRAPH   9000
#define DLG_HANDICAP_ANALYZE 510

#define IDT_ABOUT_CREDIT     8001
#define IDT_ABOUT_DEDICATION 8002
#define IDT_ABOUT_ICON_LEFT  8004
#define IDT_ABOUT_ICON_RIGHT 8005
#define IDT_GOLFER_ERROR     606
#define IDT_COURSE_ERROR     609
#define IDT_HANDICAP_ERROR   606

// ---- pictures and icon --------------------------------------------------------------------------
#define BMP_BACKGROUND   9050  // 630 x 420, monochrome: no argument, or not 1, 2 or 3
#define BMP_BACKGROUND_1 9051  // 630 x 470, 24 bits per pixel: argument 1 (2 and 3 follow)
#define BMP_BACKGROUND_2 9052
#define BMP_BACKGROUND_3 9053
#define ICON_TEVORA      99
