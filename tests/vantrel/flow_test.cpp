// The installer's frame: the main dialog's rows, the disk-space line, the free-space check, the
// progress dialog, and F3 through the message pump.
#include "vantrel_test_support.h"

#include "vantrel/flow/flow.h"
#include "vantrel/resources/vantrel_ids.h"
#include "vantrel/script/install_script.h"

#include "doscalls/faults/doscalls_faults.h"

#include <sys/stat.h>

namespace {

// Drives the installer's dialogs as a user would and checks what they show, return and store. A
// User holds a list of steps, each naming the dialog or box it is meant for and what to do there,
// and the dialog or message pump is then run against them. Settings come from a script:
// load_script() first, then options_read() and the disk-space format, then the dialog, which works
// from those shared globals. Free space is the test folder's own or a figure set with
// TvxTestFreeSpace().
struct SpaceCase {
  const char* format;
  int64_t kb;
  std::string text;
};

// The format comes from the script, so it is used only when it holds exactly one integer
// conversion, with "%%" allowed beside it. Anything else, such as a string conversion, a second
// figure, a lone '%' at the end or a precision too large for an int, falls back to the default
// text with the same figure.
TEST(DiskSpaceText, OnlyOneIntegerConversionIsUsed) {
  // 3000000000 is above the signed 32-bit limit of 2147483647 and must come out whole. "%999d" is
  // accepted and gives 998 blanks before the 5, so the cut at 127 leaves blanks alone.
  const SpaceCase cases[] = {
      {"Disk space required: %d KB", 1500, "Disk space required: 1500 KB"},
      {"%5d KB", 42, "   42 KB"},
      {"%ld KB (100%%)", 7, "7 KB (100%)"},
      {"%u", 3000000000LL, "3000000000"},
      {"%s KB", 5, "Disk space required: 5 KB"},
      {"%d of %d", 5, "Disk space required: 5 KB"},
      {"%n%d", 5, "Disk space required: 5 KB"},
      {"no figure", 5, "Disk space required: 5 KB"},
      {"%d%", 5, "Disk space required: 5 KB"},
      {"%.999999999999d", 5, "Disk space required: 5 KB"},
      {"%999d", 5, std::string(127, ' ')},  // cut to the line's 127 characters
  };
  for (const SpaceCase& c : cases) EXPECT_EQ(disk_space_text(c.format, c.kb), c.text) << c.format;
}

class Flow : public VantrelTest {};

TEST_F(Flow, RequiredSpaceIn64Bits) {
  // A [buttons] line holds whether the option is on, its size in KB and its label. The two that
  // are on add up to 4000000000, which a signed 32-bit sum could not hold; Two is off and adds
  // nothing.
  load_script("[buttons]\n1, 2000000000, \"Base\"\n1, 2000000000, \"One\"\n0, 5, \"Two\"\n");
  options_read();
  EXPECT_TRUE(option_selected('0'));
  EXPECT_TRUE(option_selected('1'));
  EXPECT_FALSE(option_selected('2'));
  // Options are asked for by their digit character. One without a line, or a character that is no
  // digit, counts as not selected.
  EXPECT_FALSE(option_selected('9'));
  EXPECT_FALSE(option_selected('a'));
  EXPECT_EQ(required_space_kb(), 4000000000LL);
  EXPECT_GT(free_space_kb(3), 0u);  // C: is the test's folder
  // Drive 0 stands for no drive letter and has no free space, which is what makes Continue refuse
  // such a target.
  EXPECT_EQ(free_space_kb(0), 0u);
}

struct RowsCase {
  const char* name;
  std::string buttons;  // the [buttons] section with its lines, or ""
  bool diskkfmt;
  ULONG shown_checks;  // check boxes 201 .. 200 + n shown
  bool entry_shown;    // entry field 200
  LONG lost_px;        // dialog height lost, in pixels
};

// Runs the main dialog until it is set up, and keeps what the test looks at.
struct MainLook {
  // In the order of the control ids, so index 0 is the box of IDC_MAIN_OPTION1.
  std::vector<bool> checks_shown;
  bool entry_shown = false, space_shown = false;
  LONG height = 0;
  std::string space, entry, check1;
};

// The first step copies everything into `look` while the dialog is open, because its controls are
// gone once it closes; the second cancels it. WinDlgBox returns only after that, so the captured
// reference stays valid, and 0 is the result of a cancel.
MainLook look_at_main_dialog() {
  MainLook look;
  User user({{DLG_MAIN,
              [&](HWND dlg) {
                for (ULONG id = IDC_MAIN_OPTION1; id <= IDC_MAIN_OPTION8; id++)
                  look.checks_shown.push_back(WinIsWindowVisible(WinWindowFromID(dlg, id)));
                look.entry_shown = WinIsWindowVisible(WinWindowFromID(dlg, IDE_MAIN_TARGET));
                look.space_shown = WinIsWindowVisible(WinWindowFromID(dlg, IDT_MAIN_DISKSPACE));
                SWP swp;
                WinQueryWindowPos(dlg, &swp);
                look.height = swp.cy;
                char buf[256];
                WinQueryDlgItemText(dlg, IDT_MAIN_DISKSPACE, sizeof buf, buf);
                look.space = buf;
                WinQueryDlgItemText(dlg, IDE_MAIN_TARGET, sizeof buf, buf);
                look.entry = buf;
                WinQueryDlgItemText(dlg, IDC_MAIN_OPTION1, sizeof buf, buf);
                look.check1 = buf;
              }},
             {DLG_MAIN, command(DID_CANCEL)}});
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, MainDlgProc, NULLHANDLE, DLG_MAIN, nullptr), 0u);
  return look;
}

// A y position of dialog units in pixels, as the layer maps them.
LONG px(LONG units) { return 5 * units / 2; }

TEST_F(Flow, MainDialogRows) {
  std::string nine = "[buttons]\n1,1,\"Base\"\n";
  // Base is the first line and gets no check box, so eight further lines are needed to fill all
  // eight boxes.
  for (int i = 1; i <= 8; i++) nine += "0," + std::to_string(i) + ",\"Part " + std::to_string(i) + "\"\n";
  std::string three = "[buttons]\n1,10,\"Base\"\n1,20,\"Samples\"\n0,30,\"Pictures\"\n";
  // The lost height is a difference of rounded positions: three lines lose 157 - 32 = 125 pixels,
  // and without the disk-space line another 32 - 7 = 25 go.
  const RowsCase cases[] = {
      {"9 lines", nine, true, 8, true, 0},
      {"3 lines", three, true, 2, true, px(63) - px(13)},
      {"no [buttons]", "", true, 0, false, px(97) - px(13)},
      {"no diskkfmt", three, false, 2, true, px(63) - px(13) + px(13) - px(3)},
  };
  LONG full = 0;  // the height of the dialog that keeps every row
  for (const RowsCase& c : cases) {
    load_script("[data]\ndefdir = C:\\GOLF\n" +
                std::string(c.diskkfmt ? "[dialog]\ndiskkfmt = \"%d KB\"\n" : "") + c.buttons);
    options_read();
    // The format is looked up again for each case; it has to end up empty in the last one, or the
    // disk-space line would still show.
    script_lookup_dotted("dialog.diskkfmt", &vantrel_diskfmt);
    MainLook look = look_at_main_dialog();
    // The first case must stay the one that loses no rows, as its height is the measure for those
    // after it.
    if (full == 0) full = look.height;
    for (ULONG i = 0; i < 8; i++)
      EXPECT_EQ(look.checks_shown[i], i < c.shown_checks) << c.name << " box " << i + 1;
    EXPECT_EQ(look.entry_shown, c.entry_shown) << c.name;
    EXPECT_EQ(look.space_shown, c.diskkfmt) << c.name;
    EXPECT_EQ(full - look.height, c.lost_px) << c.name;
  }
}

TEST_F(Flow, MainDialogTexts) {
  load_script(
      "[data]\ndefdir = C:\\GOLF\n[dialog]\ncaption = \"Golf Setup\"\ndiskkfmt = \"Space: %d KB\"\n"
      "[buttons]\n1,100,\"Base\"\n0,20,\"Samples\"\n");
  // Only Base is on, so the line says 100 KB and not 120. The first check box carries the second
  // line's label, since Base has none.
  options_read();
  script_lookup_dotted("dialog.diskkfmt", &vantrel_diskfmt);
  MainLook look = look_at_main_dialog();
  EXPECT_EQ(look.space, "Space: 100 KB");
  EXPECT_EQ(look.entry, "C:\\GOLF");
  EXPECT_EQ(look.check1, "Samples");
}

// Continue: too little space (a target without drive letter has none), then a target that is made.
TEST_F(Flow, ContinueChecksSpaceAndMakesTheTarget) {
  // The target has no drive letter, so 0 KB are free, and that is refused even though 0 KB are
  // required, because free space must be greater.
  load_script("[data]\ndefdir = GOLF\n[buttons]\n1,0,\"Base\"\n");
  options_read();
  std::string no_space, no_dir;
  // A plain file stands where the second target wants a folder, so creating C:\FILE\SUB has to
  // fail.
  put_file(dir + "/c/FILE", "x");
  // One dialog lives through all the steps: after each box it stays open and takes a corrected
  // target, and only the last Continue closes it with 1.
  User user({{DLG_MAIN, command(DID_OK)},
             {BOX, answer(&no_space)},
             {DLG_MAIN, set_text(IDE_MAIN_TARGET, "C:\\FILE\\SUB")},
             {DLG_MAIN, command(DID_OK)},
             {BOX, answer(&no_dir)},
             {DLG_MAIN, set_text(IDE_MAIN_TARGET, "c:\\NEW\\GOLF")},
             {DLG_MAIN, command(DID_OK)}});
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, MainDlgProc, NULLHANDLE, DLG_MAIN, nullptr), 1u);
  user.finish();
  EXPECT_EQ(no_space, "Insufficent disk space on specified destination drive.");
  EXPECT_EQ(no_dir, "Unable to create directory.");
  // The target is kept as typed, with its small drive letter, while the folder is made on drive C:
  // together with its missing parent NEW.
  EXPECT_EQ(vantrel_target_dir, "c:\\NEW\\GOLF");
  struct stat st;
  EXPECT_EQ(stat((dir + "/c/NEW/GOLF").c_str(), &st), 0);
}

// Continue needs more free space than required: exactly as much is too little.
TEST_F(Flow, FreeSpaceMustExceedTheRequiredSpace) {
  load_script("[data]\ndefdir = C:\\GOLF\n[buttons]\n1,400,\"Base\"\n");
  options_read();
  const struct {
    unsigned long long free_bytes;
    bool refused;
  } cases[] = {{400 * 1024, true}, {400 * 1024 - 512, true}, {400 * 1024 + 512, true}, {401 * 1024, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.free_bytes);
    TvxTestFreeSpace(c.free_bytes);
    std::string said;
    std::vector<UserStep> steps = {{DLG_MAIN, command(DID_OK)}};
    // A refusal leaves the dialog open behind the box, so it takes two more steps, one to answer
    // the box and one to cancel. An accepted target closes the dialog by itself.
    if (c.refused) steps.push_back({BOX, answer(&said)}), steps.push_back({DLG_MAIN, command(DID_CANCEL)});
    User user(steps);
    ULONG result = WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, MainDlgProc, NULLHANDLE, DLG_MAIN, nullptr);
    user.finish();
    // With no box shown nothing writes to `said`, so an empty text proves that no complaint was
    // made.
    EXPECT_EQ(said, c.refused ? "Insufficent disk space on specified destination drive." : "");
    EXPECT_EQ(result, c.refused ? 0u : 1u);
  }
}

// The progress dialog: texts cleared and set, the slider follows count / maximum, uses counted.
TEST_F(Flow, ProgressDialog) {
  load_script("[dialog]\ncaption = \"Golf Setup\"\n");
  progress_show(HWND_DESKTOP);
  HWND dlg = progress_window();
  ASSERT_NE(dlg, NULLHANDLE);
  char buf[128];
  WinQueryWindowText(dlg, sizeof buf, buf);
  EXPECT_STREQ(buf, "Golf Setup");
  WinQueryDlgItemText(dlg, IDT_PROGRESS_PHASE, sizeof buf, buf);
  EXPECT_STREQ(buf, "");
  progress_set_text(IDT_PROGRESS_FILE, "Copying GOLF");
  WinQueryDlgItemText(dlg, IDT_PROGRESS_FILE, sizeof buf, buf);
  EXPECT_STREQ(buf, "Copying GOLF");
  HWND slider = WinWindowFromID(dlg, IDS_PROGRESS_SLIDER);
  // The slider reports the length of its range in pixels; the arm's positions start at 0, so the
  // last one is a pixel less.
  ULONG range = SHORT2FROMMR(WinSendMsg(slider, SLM_QUERYSLIDERINFO,
                                        MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE), MPVOID)) -
                1;
  progress_set_maximum(4);
  // One of four steps done puts the arm at a quarter of the range.
  progress_add(1);
  LONG arm = SHORT1FROMMR(
      WinSendMsg(slider, SLM_QUERYSLIDERINFO, MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE), MPVOID));
  EXPECT_EQ((ULONG)arm, range / 4);
  // Showing it again adds a use and opens no second window. The first release therefore leaves the
  // same window in place, and the second destroys it.
  progress_show(HWND_DESKTOP);  // a second use
  progress_release();
  EXPECT_EQ(progress_window(), dlg);
  progress_release();
  EXPECT_EQ(progress_window(), NULLHANDLE);
}

// F3 between files asks; No goes on, Yes ends the run through the quit message.
TEST_F(Flow, F3ThroughThePump) {
  ULONG flags = FCF_TITLEBAR;
  // The class must be registered before the frame is made, since the frame creates its client
  // window from it.
  WinRegisterClass(vantrel_hab, "VTRLWND", VtrlWndProc, 0, 0);
  vantrel_frame =
      WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "VTRLWND", "", 0, NULLHANDLE, 0, &vantrel_client);
  ASSERT_NE(vantrel_client, NULLHANDLE);
  // The key is posted and not sent, so it waits in the queue until pump_messages() takes it out,
  // as a real key press would.
  auto f3 = [] {
    WinPostMsg(vantrel_client, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY, 1, 0), MPFROM2SHORT(0, VK_F3));
  };
  std::string asked;
  {
    User user({{BOX, answer(&asked, MBID_NO)}});
    f3();
    EXPECT_TRUE(pump_messages());
    // The second call shows that the answer No left no quit message behind.
    EXPECT_TRUE(pump_messages());
  }
  EXPECT_EQ(asked, "Application installation is not yet complete. Are you sure you want to exit Install ?");
  {
    User user({{BOX, answer(&asked, MBID_YES)}});
    f3();
    BOOL going = TRUE;
    // The count is bounded so that a quit message that never comes fails the check below instead
    // of hanging the test.
    for (int i = 0; i < 5 && going; i++) going = pump_messages();
    EXPECT_FALSE(going);
  }
  WinDestroyWindow(vantrel_frame);
  // Both handles are globals, cleared so that later tests do not use destroyed windows.
  vantrel_frame = vantrel_client = NULLHANDLE;
}

}  // namespace
