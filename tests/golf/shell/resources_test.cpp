// The joined resource table: every part bound, no id used twice for one resource type, the
// shell's dialogs and pictures as the program relies on them.
#include <gtest/gtest.h>

#include <QImage>

#include <set>
#include <utility>

#include "golf/resources/golf_resources.h"
#include "pmwin_ext.h"
#include "golf/resources/shell_ids.h"

namespace {

class Resources : public ::testing::Test {
 protected:
  // Runs before each test; if binding fails, the fatal assertion keeps the test body from reading
  // the table.
  void SetUp() override { ASSERT_TRUE(golf_bind_resources()); }
};

TEST_F(Resources, NoIdTwiceForOneType) {
  // The key is the pair of type and id, so a dialog and a bitmap may share a number. insert
  // reports false in second when the pair is already there.
  std::set<std::pair<ULONG, ULONG>> seen;
  for (ULONG i = 0; i < golf_resource_count; ++i) {
    const RESOURCE& r = golf_resource_table[i];
    if (r.type == RT_STRING || r.type == RT_MESSAGE) continue;  // tables, their ids unused
    EXPECT_TRUE(seen.insert({r.type, r.id}).second) << "type " << r.type << " id " << r.id << " twice";
  }
}

TEST_F(Resources, BindingTwiceGivesTheSameTable) {
  // The count is kept from the first binding: a second one that appended its parts instead of
  // starting over would make it grow.
  ULONG n = golf_resource_count;
  ASSERT_TRUE(golf_bind_resources());
  EXPECT_EQ(golf_resource_count, n);
  EXPECT_LE(n, (ULONG)GOLF_RESOURCE_MAX);
}

TEST_F(Resources, ShellDialogsAreBorderedBoxesWithADefaultOk) {
  for (ULONG id : {DLG_ABOUT, DLG_GOLFER_ERROR, DLG_COURSE_ERROR, DLG_HANDICAP_ERROR}) {
    const RESOURCE* r = TvxFindResource(NULLHANDLE, RT_DIALOG, id);
    ASSERT_NE(r, nullptr) << "dialog " << id;
    // Item 0 describes the box itself and the controls follow from 1, which is why the loop below
    // starts there.
    const DLGITEM* d = (const DLGITEM*)r->data;
    EXPECT_EQ(d[0].id, id);
    EXPECT_EQ(d[0].cx, 200);
    EXPECT_EQ(d[0].cy, 64);
    EXPECT_TRUE(d[0].flStyle & FS_DLGBORDER);
    EXPECT_FALSE(d[0].flCreateFlags & FCF_TITLEBAR) << "dialog " << id << " has a title bar";
    // Counts only buttons that meet all three conditions, id, class and default style, and wants
    // exactly one.
    int oks = 0;
    for (ULONG i = 1; i < r->c; ++i)
      if (d[i].id == DID_OK && std::string(d[i].pszClass) == "BorBtn" && (d[i].flStyle & BS_DEFAULT)) oks++;
    EXPECT_EQ(oks, 1) << "dialog " << id;
  }
}

TEST_F(Resources, PicturesAndIconDecodeAtTheirSizes) {
  struct {
    ULONG type, id;
    int cx, cy, depth;
  } const cases[] = {
      {RT_BITMAP, 9050, 630, 420, 1},  {RT_BITMAP, 9051, 630, 470, 32}, {RT_BITMAP, 9052, 630, 470, 32},
      {RT_BITMAP, 9053, 630, 470, 32}, {RT_POINTER, 99, 32, 32, 32},
  };
  for (const auto& c : cases) {
    const RESOURCE* r = TvxFindResource(NULLHANDLE, c.type, c.id);
    ASSERT_NE(r, nullptr) << "resource " << c.id;
    const RESBLOB* b = (const RESBLOB*)r->data;
    // Decoded without conversion, so depth is that of the stored picture: 1 bit for 9050, 32 for
    // the others.
    QImage img = QImage::fromData(b->pb, (int)b->cb);
    EXPECT_EQ(img.size(), QSize(c.cx, c.cy)) << "resource " << c.id;
    EXPECT_EQ(img.depth(), c.depth) << "resource " << c.id;
  }
}

}  // namespace
