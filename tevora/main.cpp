// tevora: the command-line companion of the score keeper. It works on the data files of the
// current folder (or the one -C names) with the score keeper's own data and statistics code:
// export, import, check, stats, index, insights, course. Each subcommand has a one-line
// description (the top-level help is one line per subcommand) and says the rest in its footer and
// the manual; command_line.h gives the manners every subcommand shares.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "tevora/check_command.h"
#include "tevora/command_line.h"
#include "tevora/course_command.h"
#include "tevora/data_folder.h"
#include "tevora/export_command.h"
#include "tevora/figures_command.h"
#include "tevora/import_command.h"
#include "tevora/insights.h"
#include "tevora/report_command.h"

namespace {

const char kIndexNote[] =
    "An unofficial estimate of the golfer's World Handicap System index by the Rules of Handicapping "
    "(2024), wherever the stored data allow:\n"
    "- Rating and slope from the course's details (tevora course set) where set, else from COURSE.DAT.\n"
    "- Course handicap = index x slope / 113 + (course rating - par), rounded, from the index in effect "
    "on the day of the round.\n"
    "- Hole scores are capped at net double bogey: par + 2 + the strokes the hole receives by the "
    "course's stroke index (a plus handicap gives strokes back from stroke index 18 on); par + 5 before "
    "there is an index. A course without a stroke index gives every hole the strokes of the hole that "
    "receives the most, and a differential this spread changed is marked as an estimate (*).\n"
    "- Score differential = (113 / slope) x (adjusted gross score - course rating), to a tenth.\n"
    "- Most recent: in the order of the dates played (YY/MM/DD, 69-99 = 19xx, 00-68 = 20xx), rounds of "
    "one day in the order entered; a round whose date names no real day is left out and counted.\n"
    "- The index: the mean of the lowest 8 of the most recent 20 differentials, or by the rules' table for "
    "3 to 19 (3: lowest 1 less 2.0, 4: lowest 1 less 1.0, 5: lowest 1, 6: lowest 2 less 1.0, 7-8: 2, "
    "9-11: 3, 12-14: 4, 15-16: 5, 17-18: 6, 19: 7), at most 54.0.\n"
    "- Exceptional score reduction: a differential 7.0 to 9.9 below the index in effect on the day takes "
    "1.0 off each of the most recent 20 differentials, 10.0 or more takes 2.0.\n"
    "- Soft and hard cap, from 20 differentials on: against the Low Handicap Index (the lowest index of "
    "the 365 days before the day of the most recent round), a rise above 3.0 is halved, and the index "
    "stays at most 5.0 above it.\n\n"
    "Left out: the playing conditions calculation; nine-hole cards (hole 1 or 10 without a score) and "
    "cards of 10 to 13 holes (the rules' expected score is not built); on cards of 14 to 17 holes the "
    "holes not played count as net par. Rounds without a course, a rating or a slope of 55 to 155 are "
    "left out.";

// Footer of insights, text only like the note above. Green derived from putts: par 4, score 5, 3
// putts gives 5 - 3 = 2 <= 4 - 2, so the green counts as hit. Net Stableford follows
// NetStableford::points: par 4, one stroke received, score 5 gives 2 + 4 + 1 - 5 = 2 points, and a
// score of 8 gives 0, not -1. The literals are joined as they stand, so each piece that breaks
// between words needs its trailing space.
const char kInsightsNote[] =
    "Over the golfer's rounds in ROUNDS.DA2, the pars from the round's course in COURSE.DAT (the first "
    "record of its name). Nine-hole cards (hole 1 or 10 without a score) are counted apart: totals, nines, "
    "the standard deviation and the per-round putts and Stableford points are of 18-hole cards; the "
    "figures of holes count every card. A hole without a score counts for nothing; a hole without putts "
    "counts for scoring, not for putting. Greens in regulation are derived from putts (score - putts <= "
    "par - 2). Scrambling: par or better on holes without a green. Bounce-back: a hole under par right "
    "after one over par. Stableford: 2 + par - score a hole, at least 0 (net: with the strokes the golfer "
    "receives by the index in effect on the day and the course's stroke index, where there are both). Rounds "
    "are in date order (YY/MM/DD, 69-99 are 19xx); --from, --to and --last leave out rounds of no real "
    "day and count them. A figure with nothing to count is - (null in JSON). Exit code 1: a golfer or "
    "course not stored.";

// Footer of report. kPlotNote refers to its last sentence for how the file is written, so a change
// there changes what plot's help says too.
const char kReportNote[] =
    "One self-contained HTML page (UTF-8; its style and its charts inline SVG, nothing loaded from "
    "elsewhere, no script) that reads on a narrow screen and prints on A4 and Letter: a summary (index, "
    "rounds, averages), the insights as tables, and four charts, each with its figures as a table: 18-hole "
    "totals over time with the handicap index after each round (an unofficial estimate), the score mix, "
    "the average against par of each hole of the chosen course (else of the course of the most rounds), "
    "and putts per round over time. A line of many rounds is drawn through at most 300 of them (the "
    "first, last, lowest and highest of each stretch), and its table lists those rounds. Rounds whose "
    "date names no real day are not drawn. The same data gives the same bytes. The file is written whole "
    "or not at all; the data folder's own files are refused.";

// The five chart words explained here must stay the same as those in the IsMember list of plot's
// chart argument; nothing ties the two together.
const char kPlotNote[] =
    "One chart of the report, alone, as a complete SVG file: totals (18-hole totals over time, with the "
    "handicap index), mix (the score mix), holes (the average against par of each hole of the chosen "
    "course, else of the course of the most rounds), putts (putts per round over time), index (the "
    "handicap index after each round). Written as report writes.";

}  // namespace

// Declares every subcommand with the variables its arguments fill, parses, enters the data folder,
// then hands over to the one run_ function whose subcommand was given and returns its exit code.
// CLI11 keeps references to the bound variables and writes them during the parse, so they must be
// locals of main that outlive it, not of an inner block.
int main(int argc, char** argv) {
  CLI::App app{
      "tevora: export, import and check the score keeper's data files (GOLFER.DAT,\n"
      "COURSE.DAT, ROUNDS.DA2); a golfer's statistics and unofficial handicap index.",
      "tevora"};
  // Exactly one subcommand: none is an error of the command line. The chain of tests at the end
  // and the variables shared between subcommands both rest on this.
  app.require_subcommand(1);
  app.get_formatter()->column_width(26);
  // Stays empty without -C, and is passed on to enter_data_folder that way.
  std::string folder;
  // Pointers, not copies: the strings are still empty when they are listed and get their text only
  // in the parse. A new argument that names a file belongs in this list as well.
  std::vector<std::string*> paths;  // the file names of the command line, taken inside -C's DIR
  app.add_option("-C,--directory", folder,
                 "Work on the data files of DIR; relative\npaths are taken inside DIR, as git -C takes them")
      ->option_text("DIR");

  // footer returns the subcommand it was called on, so the pointer kept here is export itself and
  // can be tested after the parse.
  auto* export_cmd = app.add_subcommand("export", "Write a data file's records as CSV or JSON")
                         ->footer(
                             "Every record of one data file, in file order, as CSV (RFC 4180, UTF-8, header "
                             "row) or JSON.\nFields that are not text of the code page are written as "
                             "\u00a4 and their bytes in hexadecimal.\ncourse-details: one row per course of "
                             "course-details.json that has details\n(name, rating, slope, front_rating, "
                             "front_slope, back_rating, back_slope,\nsi_1 to si_18); a value not set is "
                             "empty.");
  // These initial values are what export uses when the arguments are left out. They must be set
  // before capture_default_str, which copies them into the help.
  std::string kind_name = "rounds", format = "csv", output;
  // The four words must all be known to kind_named, whose result is dereferenced below without a
  // test. The list keeps any other word from getting that far.
  export_cmd->add_option("kind", kind_name, "rounds, golfers, courses or course-details")
      ->check(CLI::IsMember({"rounds", "golfers", "courses", "course-details"}))
      ->capture_default_str();
  // The dispatch takes whatever is not "json" as CSV, so it is this check that turns a mistyped
  // format into an error.
  export_cmd->add_option("--format", format, "csv or json")
      ->check(CLI::IsMember({"csv", "json"}))
      ->capture_default_str();
  export_cmd->add_option("-o,--output", output, "Write to FILE instead of standard output")
      ->option_text("FILE");
  // Listed once, although report and plot fill the same string through golfer_page_options.
  paths.push_back(&output);

  auto* import_cmd =
      app.add_subcommand("import", "Append the records of a CSV file in export's columns")
          ->footer(
              "Rounds, golfers or courses, known from the header row. All or nothing: the first "
              "bad row\nstops it with its line number, and the data file is left as it was. "
              "The previous data\nfile is kept as its .BAK. A file of course details (export "
              "course-details) sets\nthe details of the courses it names in one rewrite of "
              "course-details.json.");
  std::string import_file;
  // A flag writes its field only when it is given; the others keep the defaults of ImportOptions.
  tevora::ImportOptions import_options;
  import_cmd->add_option("file", import_file, "The CSV file; - reads standard input")->required();
  paths.push_back(&import_file);
  import_cmd->add_flag("--check", import_options.check_only, "Only check the file; write nothing");
  import_cmd->add_flag("--ignore-unknown", import_options.ignore_unknown,
                       "Leave out columns the file's kind does not\nhave, instead of refusing them");
  import_cmd->add_flag("--strict", import_options.strict,
                       "Refuse values the score keeper never writes,\ninstead of warning of them");
  import_cmd->add_flag("--keep-duplicates", import_options.keep_duplicates,
                       "Add records identical to one in the data\nfile or earlier in the file; skipped else");
  import_cmd->add_flag("--allow-unknown", import_options.allow_unknown,
                       "Add rounds of golfers or courses not in\nGOLFER.DAT or COURSE.DAT; refused else");

  auto* check_cmd =
      app.add_subcommand("check", "Report damage in the data files, one line each")
          ->footer(
              "Exit code 0 when clean (or, with --repair, when everything found was repaired), "
              "1 when\nsomething was found (and is left), 2 when the folder or a file cannot be "
              "read.");
  bool repair = false;
  check_cmd->add_flag(
      "--repair", repair,
      "Complete a short last record with zero bytes\n(the old file is kept as .BAK); nothing else");

  auto* stats_cmd = app.add_subcommand("stats", "Show a golfer's figures of the Handicap Average dialog")
                        ->footer(
                            "The figures for GOLFER (and, for the course figures, COURSE), as the score "
                            "keeper's dialog\nshows them. --json gives them as numbers under the keys "
                            "average_score,\nlast5_average_score, course_handicap, course_last5_handicap, "
                            "course_average_score,\ncourse_last5_average_score, all_rounds_handicap, "
                            "last5_handicap, usga_qra_handicap,\neighteen_hole_rounds, birdie_percent, "
                            "par_percent, bogey_percent, double_bogey_percent,\naverage_strokes_per_hole, "
                            "average_strokes_par3, average_strokes_par4,\naverage_strokes_par5, "
                            "average_putts_per_hole, rounds_played (the course figures null\nwithout a "
                            "COURSE). A golfer or course not in GOLFER.DAT or COURSE.DAT is refused (exit "
                            "code 1).");
  // Shared by several subcommands, which is possible because only one of them runs. The course
  // argument of insights goes to its filter instead, and the course subcommand has course_name.
  std::string golfer, course;
  bool json = false;
  stats_cmd->add_option("golfer", golfer, "The golfer's name")->required();
  // Not required: left out, it reaches run_stats as an empty string.
  stats_cmd->add_option("course", course, "The course for the course figures");
  stats_cmd->add_flag("--json", json, "Write JSON");

  auto* index_cmd = app.add_subcommand("index", "The golfer's handicap index by the rules (unofficial)");
  index_cmd->footer(kIndexNote);
  bool history = false;
  index_cmd->add_option("golfer", golfer, "The golfer's name")->required();
  index_cmd->add_flag("--json", json, "Write JSON");
  index_cmd->add_flag("--history", history, "The index after each round, in date order");

  auto* insights_cmd =
      app.add_subcommand("insights", "Where a golfer's strokes go: scoring, putting, greens");
  tevora::InsightsFilter filter;
  insights_cmd->add_option("golfer", golfer, "The golfer's name")->required();
  insights_cmd->add_option("--course", filter.course, "Only the rounds on the course NAME, and its holes")
      ->option_text("NAME");
  // The day has no check here or at --to; both go to run_insights as they were typed.
  insights_cmd->add_option("--from", filter.from, "Only the rounds of this day or later")
      ->option_text("YY/MM/DD");
  insights_cmd->add_option("--to", filter.to, "Only the rounds of this day or earlier")
      ->option_text("YY/MM/DD");
  insights_cmd->add_option("--last", filter.last, "Only the N most recent rounds")
      ->option_text("N")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // A validator returns an empty string to accept and a message to refuse. The first
            // search refuses anything but digits ("-3", "1.5"), the second demands a digit other
            // than 0. So "10" and "007" pass, while "0", "000" and an empty text, which the first
            // search alone would let through, are refused.
            return text.find_first_not_of("0123456789") == std::string::npos &&
                           text.find_first_not_of('0') != std::string::npos
                       ? std::string()
                       : "\"" + text + "\" is not a whole number of 1 or more";
          },
          "N", "a whole number of 1 or more"));
  insights_cmd->add_flag("--json", json, "Write JSON");
  insights_cmd->footer(kInsightsNote);

  // What report and plot both take, after what each takes first.
  auto golfer_page_options = [&](CLI::App* cmd) {
    // CLI11 fills positional arguments in the order they were added, so golfer takes the first
    // place still free on cmd.
    cmd->add_option("golfer", golfer, "The golfer's name")->required();
    cmd->add_option("--course", course, "Only the rounds on the course NAME, and its holes")
        ->option_text("NAME");
    cmd->add_option("-o,--output", output, "Write to FILE instead of standard output")->option_text("FILE");
  };
  auto* report_cmd = app.add_subcommand("report", "The golfer's report as one offline HTML page");
  golfer_page_options(report_cmd);
  report_cmd->footer(kReportNote);
  std::string plot_kind;
  auto* plot_cmd = app.add_subcommand("plot", "One chart of the golfer's report as an SVG file");
  // Added before golfer_page_options is called, which makes the order `plot mix NAME`. With the
  // two swapped, the first word would be taken as the golfer.
  plot_cmd->add_option("chart", plot_kind, "totals, mix, holes, putts or index")
      ->required()
      ->check(CLI::IsMember({"totals", "mix", "holes", "putts", "index"}));
  golfer_page_options(plot_cmd);
  plot_cmd->footer(kPlotNote);

  auto* course_cmd = app.add_subcommand("course", "Show or set a course's details")
                         ->footer(
                             "A course's fields in COURSE.DAT and its details in course-details.json: the "
                             "rating to a\ntenth, the slope, the stroke index and the ratings of each nine, "
                             "which COURSE.DAT\ncannot hold.");
  // `course` alone is an error too, so once it was given either show or set was. That is why the
  // dispatch tests those two and never course_cmd.
  course_cmd->require_subcommand(1);
  std::string course_name;
  auto* course_show = course_cmd->add_subcommand("show", "Show the course's fields and details");
  course_show->add_option("name", course_name, "The course's name")->required();
  course_show->add_flag("--json", json, "Write JSON");
  auto* course_set = course_cmd->add_subcommand("set", "Set the course's details; nothing else changes");
  course_set->add_option("name", course_name, "The course's name")->required();
  // Gathers what set was given. No check is attached to these options: the ranges in their
  // descriptions are help text, and the values go to run_course_set as parsed.
  tevora::CourseSetOptions set;
  // The order is that of the holes, the first number being hole 1: NetStableford::points looks up
  // stroke_index by the hole's position on the card.
  course_set
      ->add_option("--stroke-index", set.stroke_index,
                   "The stroke index of holes 1 to 18: 1 to 18, each once")
      ->option_text("N,N,...");
  course_set->add_option("--rating", set.rating, "The course rating, 40.0 to 90.0")->option_text("R");
  course_set->add_option("--slope", set.slope, "The slope rating, 55 to 155")->option_text("S");
  course_set->add_option("--front-rating", set.front_rating, "The front nine's course rating, 20.0 to 45.0")
      ->option_text("R");
  course_set->add_option("--front-slope", set.front_slope, "The front nine's slope rating")->option_text("S");
  course_set->add_option("--back-rating", set.back_rating, "The back nine's course rating, 20.0 to 45.0")
      ->option_text("R");
  course_set->add_option("--back-slope", set.back_slope, "The back nine's slope rating")->option_text("S");

  tevora::add_command_line_manners(app, TEVORA_VERSION);  // after every subcommand
  // A negative code means go on; 0 ends the program as well, hence the test for >= 0. The return
  // comes before the data folder is entered, so a command line that ends here touches no data
  // file.
  if (int code = tevora::parse_command_line(app, argc, argv); code >= 0) return code;
  try {
    // Must come before any run_ function: the data files are looked for in the current folder, as
    // NetStableford does with the course details. It is inside the try because a folder that
    // cannot be entered is a Failure like the others.
    tevora::enter_data_folder(folder, paths);
    // A subcommand converts to true when it was given on the command line, so at most one of these
    // tests holds.
    if (*export_cmd)
      return tevora::run_export(*tevora::kind_named(kind_name),
                                format == "json" ? tevora::Format::kJson : tevora::Format::kCsv, output);
    if (*import_cmd) return tevora::run_import(import_file, import_options);
    if (*check_cmd) return tevora::run_check(repair);
    if (*stats_cmd) return tevora::run_stats(golfer, course, json);
    if (*index_cmd) return tevora::run_index(golfer, json, history);
    if (*insights_cmd) return tevora::run_insights(golfer, filter, json);
    if (*report_cmd) return tevora::run_report(golfer, course, output);
    if (*plot_cmd) return tevora::run_plot(plot_kind, golfer, course, output);
    if (*course_show) return tevora::run_course_show(course_name, json);
    if (*course_set) return tevora::run_course_set(course_name, set);
  } catch (const tevora::Failure& f) {
    // Failures carry their own exit code, such as the 1 of require_known_name, so they are handled
    // apart from the other exceptions, which all end with 2.
    return tevora::tell_failure(app, f);
  } catch (const std::exception& e) {  // out of memory, above all; no data file was changed
    // Standard error, so that the message does not mix with CSV, JSON or a page going to standard
    // output.
    std::fprintf(stderr, "tevora: %s\n", e.what());
    return 2;
  }
  // Not reached while every subcommand has its line above. One added without such a line would end
  // here, with exit code 2 and no message.
  return 2;
}
