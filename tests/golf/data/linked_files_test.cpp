// Data folders with symbolic links in them: links planted under the fixed names the procedures
// make (NEW.DAT, the backups) are never written through, and a data file that the user linked
// to a file elsewhere (a synced folder) stays a link and is rewritten where that file lies.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "support/data_dir.h"

namespace {

const std::string victim_bytes = "not a data file: must stay as it is\n";

std::string three_rounds() {
  std::string bytes;
  for (const char* name : {"Al One", "Cy Three", "Ed Five"})
    bytes += round_record(name, "Pine Valley", "24/05/01", "545434543454345434", "2");
  return bytes;
}
std::string rounds_without_cy() {
  std::string all = three_rounds();
  return all.substr(0, 191) + all.substr(2 * 191);
}
BOOL keep_not_cy(const void* record, void*) {
  return !field_equals_text(((const roundstype*)record)->name, 35, "Cy Three");
}
APIRET rewrite_rounds() {
  return rewrite_file("ROUNDS.DA2", "ROUNDS.BAK", &roundinfo, 191, keep_not_cy, copy_round_record, nullptr);
}

bool is_link(const char* name) {
  struct stat st;
  return lstat(name, &st) == 0 && S_ISLNK(st.st_mode);
}

class LinkedFiles : public DataDirTest {};

// A link under a name the rewrite makes, pointing at a file outside the data: the rewrite works
// as without it, the file it points to is untouched and the name becomes a plain file (or goes).
TEST_F(LinkedFiles, APlantedLinkUnderAFixedNameIsNeverWrittenThrough) {
  const char* planted_names[] = {"NEW.DAT", "ROUNDS.BAK", "new.dat"};
  for (const char* planted : planted_names) {
    ASSERT_EQ(mkdir("elsewhere", 0777) == 0 || errno == EEXIST, true);
    put_file("elsewhere/victim", victim_bytes);
    put_file("ROUNDS.DA2", three_rounds());
    std::remove("ROUNDS.BAK");
    ASSERT_EQ(symlink("elsewhere/victim", planted), 0) << planted;
    EXPECT_EQ(rewrite_rounds(), NO_ERROR) << planted;
    EXPECT_EQ(file_bytes("elsewhere/victim"), victim_bytes) << planted;
    EXPECT_FALSE(is_link("ROUNDS.DA2")) << planted;
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), rounds_without_cy()) << planted;
    EXPECT_FALSE(is_link("ROUNDS.BAK")) << planted;
    EXPECT_EQ(file_bytes("ROUNDS.BAK"), three_rounds()) << planted;
    EXPECT_FALSE(file_there("NEW.DAT")) << planted;
    std::remove(planted);
  }
}

// Data kept in a synced folder, linked into the data folder: every procedure works on the file
// the link leads to; a rewrite replaces that file in its own folder, with the backup beside it.
TEST_F(LinkedFiles, ALinkedDataFileStaysALinkAndIsRewrittenWhereItLies) {
  ASSERT_EQ(mkdir("synced", 0777), 0);
  put_file("synced/ROUNDS.DA2", three_rounds());
  ASSERT_EQ(symlink("synced/ROUNDS.DA2", "ROUNDS.DA2"), 0);
  EXPECT_EQ(rewrite_rounds(), NO_ERROR);
  EXPECT_TRUE(is_link("ROUNDS.DA2"));
  EXPECT_EQ(file_bytes("synced/ROUNDS.DA2"), rounds_without_cy());
  EXPECT_EQ(file_bytes("synced/ROUNDS.BAK"), three_rounds());
  EXPECT_FALSE(file_there("ROUNDS.BAK"));
  EXPECT_FALSE(file_there("NEW.DAT"));
  EXPECT_FALSE(file_there("synced/NEW.DAT"));
  // An added record goes through the link too.
  std::string added = round_record("Di Four", "Pine Valley", "24/05/02", "444444444444444444", "");
  EXPECT_EQ(append_record("ROUNDS.DA2", added.data(), 191), NO_ERROR);
  EXPECT_TRUE(is_link("ROUNDS.DA2"));
  EXPECT_EQ(file_bytes("synced/ROUNDS.DA2"), rounds_without_cy() + added);
}

// An old ROUNDS.DAT beside a ROUNDS.DA2 linked into a synced folder: the start-up conversion adds
// the old rounds to the synced file, which stays where it is, linked.
TEST_F(LinkedFiles, TheConversionOfOldRoundsGoesThroughTheLink) {
  ASSERT_EQ(mkdir("synced", 0777), 0);
  put_file("synced/ROUNDS.DA2", three_rounds());
  ASSERT_EQ(symlink("synced/ROUNDS.DA2", "ROUNDS.DA2"), 0);
  std::string old = old_round_record("Bo Two", "Augusta", "93/04/02", "6 5544654565445546", "88");
  put_file("ROUNDS.DAT", old);
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  EXPECT_TRUE(is_link("ROUNDS.DA2"));
  EXPECT_EQ(file_bytes("synced/ROUNDS.DA2"), three_rounds() + converted_round(old));
  for (const char* trace :
       {"ROUNDS.DAT", "ROUNDS.CNV", "ROUNDS.CVD", "synced/ROUNDS.CNV", "synced/ROUNDS.CVD"})
    EXPECT_FALSE(file_there(trace)) << trace;
}

// The synced folder not there (not mounted, renamed): a save fails as in a folder that is gone,
// and nothing is made in its place.
TEST_F(LinkedFiles, ALinkLeadingNowhereFailsAsAMissingFolder) {
  ASSERT_EQ(symlink("synced/ROUNDS.DA2", "ROUNDS.DA2"), 0);
  std::string added = round_record("Di Four", "Pine Valley", "24/05/02", "444444444444444444", "");
  EXPECT_EQ(append_record("ROUNDS.DA2", added.data(), 191), (APIRET)ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(rewrite_rounds(), (APIRET)ERROR_PATH_NOT_FOUND);
  EXPECT_TRUE(is_link("ROUNDS.DA2"));
  EXPECT_FALSE(file_there("synced"));
  EXPECT_FALSE(file_there("NEW.DAT"));
}

}  // namespace
