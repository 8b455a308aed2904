// The screen width chooses the templates of the round dialogs.
#include <gtest/gtest.h>

#include "golf/resources/shell_ids.h"
#include "golf/shell/globals.h"
#include "golf/shell/shell.h"

namespace {

TEST(DialogByWidth, ThreeWidthClasses) {
  // Each limit belongs to the wider class: 799 still gives 502 and 503, 800 gives 505 and 507,
  // 1024 gives 508 and 509. A width of 0 counts as narrow.
  struct {
    LONG width;
    ULONG list, pick;
  } const cases[] = {
      {640, 502, 503},  {799, 502, 503},  {800, 505, 507}, {1023, 505, 507},
      {1024, 508, 509}, {1280, 508, 509}, {0, 502, 503},
  };
  // xValue is a global of the program, so it is put back at the end.
  LONG saved = xValue;
  for (const auto& c : cases) {
    xValue = c.width;
    EXPECT_EQ(dialog_by_width(DLG_ROUND_LIST_640, DLG_ROUND_LIST_800, DLG_ROUND_LIST_1024), c.list)
        << "width " << c.width;
    EXPECT_EQ(dialog_by_width(DLG_ROUND_PICK_640, DLG_ROUND_PICK_800, DLG_ROUND_PICK_1024), c.pick)
        << "width " << c.width;
  }
  xValue = saved;
}

}  // namespace
