// The installer's resources: the main, progress, disk and copy error dialogs, the string table
// and the icon. Sizes and positions are dialog units from the dialog's lower-left corner.
#include "vantrel/resources/vantrel_ids.h"
#include "pmwin_ext.h"

#include "vantrel/script/install_script.h"

// Static tables describe each dialog as rows of controls, the first row being the frame, and the
// message texts as id and string pairs. The DIALOG macro wraps each dialog table with its row
// count, and vantrel_resources gathers these wrappers with the strings and the icon. The one
// function hands that list to the window system, after which dialogs are opened and their controls
// addressed by id alone. The ids therefore tie these rows to the dialog procedures.
extern const RESBLOB res_vantrel_32_png;

namespace {

const ULONG kTitled = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;
// No WS_VISIBLE here, unlike the control styles: the frame stays hidden while WM_INITDLG resizes
// and fills the dialog.
const ULONG kFrame = FS_DLGBORDER | WS_CLIPSIBLINGS | WS_SAVEBITS;
const ULONG kLabel = SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE;
const ULONG kWrapped = SS_TEXT | DT_LEFT | DT_TOP | DT_WORDBREAK | WS_VISIBLE;
const ULONG kCentred = SS_TEXT | DT_CENTER | DT_TOP | WS_VISIBLE;
const ULONG kField = ES_MARGIN | ES_AUTOSCROLL | ES_LEFT | WS_TABSTOP | WS_VISIBLE;
const ULONG kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
// An auto check box flips its own mark, so MainDlgProc only has to query the new state on
// BN_CLICKED.
const ULONG kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
const ULONG kGroup = SS_GROUPBOX | WS_VISIBLE;
const PCSZ kFont = "8.Helv";

// CHECK(3, 63) gives the text "but3" and id 201 + 3 - 1 = 203. The ids must stay consecutive,
// because MainDlgProc turns an id back into an index: 203 - 201 + 1 selects vantrel_options[3].
#define CHECK(n, y) \
  { WC_BUTTON, "but" #n, IDC_MAIN_OPTION1 + (n)-1, 27, y, 181, 10, kCheck, 0, kFont, nullptr }

// main_shrink depends on these positions: unused check boxes must be the lowest rows, with the
// disk-space line below them. With four [buttons] lines, ids 204 to 208 are hidden and the dialog
// loses 53 - 13 = 40 units; controls above that height move down, while the disk-space line at 3
// stays. Texts of check boxes in use are replaced from the script.
const DLGITEM main_dialog[] = {
    {WC_FRAME, "dialog.caption", DLG_MAIN, 40, 40, 234, 195, kFrame, kTitled, kFont, nullptr},
    {WC_STATIC, "dialog.line1", IDT_MAIN_LINE1, 25, 180, 186, 10, kLabel, 0, kFont, nullptr},
    {WC_STATIC, "Install will install into the following directory, which it will create.", IDT_MAIN_WILL, 24,
     163, 186, 16, kWrapped, 0, kFont, nullptr},
    {WC_STATIC,
     "If you want to install into a different directory and/or drive, type the name of the directory.",
     IDT_MAIN_OTHER, 24, 143, 186, 16, kWrapped, 0, kFont, nullptr},
    {WC_STATIC, "Click Continue to begin the installation.", IDT_MAIN_CONTINUE, 24, 131, 186, 8, kWrapped, 0,
     kFont, nullptr},
    {WC_STATIC, "Copy to:", IDT_MAIN_COPYTO, 24, 117, 30, 8, kLabel, 0, kFont, nullptr},
    {WC_ENTRYFIELD, "", IDE_MAIN_TARGET, 61, 117, 152, 9, kField, 0, kFont, nullptr},
    {WC_BUTTON, "Continue", DID_OK, 43, 97, 47, 12, kButton | BS_DEFAULT, 0, kFont, nullptr},
    {WC_BUTTON, "Cancel", DID_CANCEL, 138, 97, 47, 12, kButton, 0, kFont, nullptr},
    CHECK(1, 83),
    CHECK(2, 73),
    CHECK(3, 63),
    CHECK(4, 53),
    CHECK(5, 43),
    CHECK(6, 33),
    CHECK(7, 23),
    CHECK(8, 13),
    {WC_STATIC, "dialog.diskkfmt", IDT_MAIN_DISKSPACE, 27, 3, 181, 8, kCentred, 0, kFont, nullptr},
};

// The slider: 11 increments on both scales.
const SLDCDATA progress_slider = {sizeof(SLDCDATA), 11, 0, 11, 0};

// Ids need to be unique only within one dialog: IDT_PROGRESS_F3 shares 1000 with IDT_MAIN_LINE1.
// The slider is read-only, so it shows progress without taking input.
const DLGITEM progress_dialog[] = {
    {WC_FRAME, "dialog.caption", DLG_PROGRESS, 40, 40, 196, 99, kFrame, kTitled, kFont, nullptr},
    {WC_STATIC, "", IDG_PROGRESS_TEXT, 0, 44, 196, 53, kGroup, 0, kFont, nullptr},
    {WC_STATIC, "Text", IDT_PROGRESS_PHASE, 3, 80, 190, 10, kLabel, 0, kFont, nullptr},
    {WC_STATIC, "Text", IDT_PROGRESS_FILE, 3, 70, 190, 10, kLabel, 0, kFont, nullptr},
    {WC_STATIC, "Text", IDT_PROGRESS_OBJECT, 3, 60, 190, 10, kLabel, 0, kFont, nullptr},
    {WC_STATIC, "Text", IDT_PROGRESS_SPARE, 3, 50, 190, 10, kLabel, 0, kFont, nullptr},
    {WC_STATIC, "", IDG_PROGRESS_SLIDER, 0, 17, 196, 29, kGroup, 0, kFont, nullptr},
    {WC_SLIDER, "", IDS_PROGRESS_SLIDER, 3, 20, 188, 16,
     SLS_HORIZONTAL | SLS_READONLY | SLS_BOTTOM | SLS_PRIMARYSCALE2 | WS_VISIBLE, 0, kFont, &progress_slider},
    {WC_STATIC, "", IDG_PROGRESS_KEYS, 0, 1, 196, 18, kGroup, 0, kFont, nullptr},
    {WC_STATIC, "Press F3 to exit Install.", IDT_PROGRESS_F3, 4, 3, 129, 9, kLabel, 0, kFont, nullptr},
    {WC_BUTTON, "Cancel", DID_CANCEL, 137, 3, 55, 10, kButton, 0, kFont, nullptr},
};

// The icon control's text "#1000" names its picture by resource id, so it must change together
// with ICON_VANTREL.
const DLGITEM disk_dialog[] = {
    {WC_FRAME, "dialog.caption", DLG_DISK, 40, 40, 182, 55, kFrame, kTitled, kFont, nullptr},
    {WC_STATIC, "Install needs the following disk:", IDT_DISK_NEEDS, 37, 42, 143, 10, kLabel, 0, kFont,
     nullptr},
    {WC_STATIC, "", IDT_DISK_LABEL, 39, 32, 135, 10, kWrapped, 0, kFont, nullptr},
    {WC_STATIC, "#1000", IDI_DISK_ICON, 5, 33, 20, 16, SS_ICON | WS_VISIBLE, 0, nullptr, nullptr},
    {WC_ENTRYFIELD, "", IDE_DISK_SOURCE, 7, 19, 167, 8, kField, 0, kFont, nullptr},
    {WC_BUTTON, "OK", DID_OK, 103, 3, 35, 12, kButton | BS_DEFAULT, 0, kFont, nullptr},
    {WC_BUTTON, "Cancel", DID_CANCEL, 141, 3, 35, 12, kButton, 0, kFont, nullptr},
};

const DLGITEM copy_error_dialog[] = {
    {WC_FRAME, "File Copy Error", DLG_COPY_ERROR, 40, 40, 160, 56, kFrame, kTitled, kFont, nullptr},
    {WC_STATIC, "", IDT_COPY_ERROR, 2, 17, 158, 36, kCentred | DT_WORDBREAK, 0, kFont, nullptr},
    {WC_BUTTON, "~Retry", DID_COPY_RETRY, 22, 1, 36, 12, kButton | BS_DEFAULT, 0, kFont, nullptr},
    {WC_BUTTON, "~Skip", DID_COPY_SKIP, 62, 1, 36, 12, kButton, 0, kFont, nullptr},
    {WC_BUTTON, "~Exit", DID_COPY_EXIT, 100, 1, 36, 12, kButton, 0, kFont, nullptr},
};

// Copy error texts sit at IDS_DOS_ERROR plus the code: code 5 is found at 20005. IDS_NETWORK_ERROR
// already occupies 20032, the place of code 32. Texts with %s or %d must keep that conversion for
// the value filled in.
const STRINGRES strings[] = {
    {IDS_COPYING_FILE, "Copying %s"},
    {IDS_COPYING, "Install is copying files..."},
    {IDS_DISK_LOW,
     "Insufficient disk space; exit Install and delete one or more files to increase available "
     "disk space."},
    {IDS_NO_SCRIPT,
     "Cannot find the INSTALL.INF file necessary to run Install. Check to ensure that the file "
     "is on the default path."},
    {IDS_NO_MEMORY,
     "Insufficient memory to run Install; close one or more applications to increase available "
     "memory and try again."},
    {IDS_BUILDING, "Building Desktop objects..."},
    {IDS_CONFIRM_EXIT,
     "Application installation is not yet complete. Are you sure you want to exit Install ?"},
    {IDS_CAPTION_ERROR, "Install Error"},
    {IDS_CAPTION, "Install"},
    {IDS_NO_SPACE, "Insufficent disk space on specified destination drive."},
    {IDS_NO_DIRECTORY, "Unable to create directory."},
    {IDS_NO_LIBDIR, "Unable to create directory for runtime library."},
    {IDS_COMPLETE, "Application installation complete."},
    {IDS_DOS_ERROR, "DOS Error #%d"},
    {IDS_DOS_ERROR + 2, "File not found; unable to copy file"},
    {IDS_DOS_ERROR + 3, "Path not found; unable to copy file"},
    {IDS_DOS_ERROR + 4, "Too many open files"},
    {IDS_DOS_ERROR + 5, "Access denied; unable to copy file"},
    {IDS_DOS_ERROR + 8, "Insufficient memory"},
    {IDS_DOS_ERROR + 15, "Disk drive invalid"},
    {IDS_DOS_ERROR + 29, "Write error; unable to copy file"},
    {IDS_NETWORK_ERROR, "Network error; unable to copy file"},
};

// The items argument must be the array itself, since sizeof on a pointer would give a wrong count.
// The frame row counts too: copy_error_dialog yields 5.
#define DIALOG(id, items) \
  { RT_DIALOG, id, items, sizeof items / sizeof items[0] }

const RESOURCE vantrel_resources[] = {
    DIALOG(DLG_MAIN, main_dialog),
    DIALOG(DLG_PROGRESS, progress_dialog),
    DIALOG(DLG_DISK, disk_dialog),
    DIALOG(DLG_COPY_ERROR, copy_error_dialog),
    {RT_STRING, 0, strings, sizeof strings / sizeof strings[0]},
    {RT_POINTER, ICON_VANTREL, &res_vantrel_32_png, 1},
};

}  // namespace

// Must succeed before the first dialog is opened; installer_start ends the installer on FALSE.
BOOL vantrel_bind_resources(VOID) {
  // NULLHANDLE matches the module handle main passes to WinDlgBox, so DLG_MAIN is looked up in
  // this table.
  return TvxSetResourceTable(NULLHANDLE, vantrel_resources,
                             sizeof vantrel_resources / sizeof vantrel_resources[0]);
}
