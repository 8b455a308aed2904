// The golfer's cards read with the noted scan (see golfer_cards.h).
//
// The note of a group of records makes the cards of the golfer's rounds among them and gives each
// such record a pointer to its card; the step, which takes the records one by one in file order,
// numbers the cards and keeps them. Two notes may run at once on the two threads (each on its own
// group), so a note writes only into memory of its own: the cards of a group are a chunk of
// card_chunks.h. What the notes read, the golfer's name and the course view, stays unchanged while
// the scan runs.
#include "tevora/golfer_cards.h"

#include "golf/data/data_file_names.h"
#include "golf/data/fast_paths.h"
#include "golf/data/number_text.h"
#include "golf/stats/course_view.h"
#include "golf/stats/hole_tally.h"
#include "tevora/card_chunks.h"
#include "tevora/data_folder.h"
#include "tevora/found_courses.h"
#include "tevora/plain_round_row.h"
#include "tevora/record_kinds.h"

namespace tevora {

namespace {

// A card as a note makes it, in a chunk of card_chunks.h.
struct NotedCard {
  GolferCard card;
  bool last_of_chunk;
};

struct Reading {
  explicit Reading(const std::string& golfer) : golfer(golfer) {}
  GolferField golfer;
  CardChunks<NotedCard> chunks;
  // The step's own: the records presented, the courses named, the cards.
  std::uint32_t records = 0;
  std::vector<bool> named;
  GolferCards* out = nullptr;
};

// The scores of a full card (plain_round_row.h), read a word at a time: reading the fields one by
// one was half the time the golfer's rounds took to read. False for any other card.
bool full_card_scores(const roundstype* round, GolferCard* card) {
  int above_zero;
  if (!full_card_digits(round->scoreholeone, card->score, &above_zero)) return false;
  card->scored = (std::uint8_t)above_zero;
  card->nine_hole = card->score[0] == 0 || card->score[9] == 0;
  return true;
}

// The card of round `round` (its course still to be found); day 0 when its date names no day.
void read_card(const roundstype* round, GolferCard* card) {
  if (!round_day(round->dateentered, sizeof round->dateentered, &card->day, &card->serial)) {
    card->day = 0;
    return;
  }
  if (use_fast_paths && full_card_scores(round, card)) return;
  card->nine_hole = nine_hole_round(round);
  int scored = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    long score = number_from_field(round_score(round, hole), HOLE_FIELD_SIZE);
    scored += score > 0;
    card->score[hole] = (std::int16_t)(score > 0 ? score : 0);
  }
  card->scored = (std::uint8_t)scored;
}

// The note: the cards of the golfer's rounds of a group, with their courses, and the notes that
// point to them.
void note_cards(const void* records, ULONG count, ULONG size, void** notes, void* context) {
  Reading* r = (Reading*)context;
  const CHAR* at = (const CHAR*)records;
  ULONG golfers = 0;
  for (ULONG i = 0; i < count; i++) {  // the golfer's records marked, until their cards are made
    bool golfers_round = r->golfer.holds((const roundstype*)(at + i * size));
    notes[i] = golfers_round ? notes : nullptr;
    golfers += golfers_round;
  }
  if (golfers == 0) return;
  NotedCard* chunk = r->chunks.take(golfers);
  FoundCourses found;
  for (ULONG i = 0, n = 0; i < count; i++) {
    if (notes[i] == nullptr) continue;
    const roundstype* round = (const roundstype*)(at + i * size);
    read_card(round, &chunk[n].card);
    chunk[n].card.course = (std::uint32_t)found.number(round->coursename);
    chunk[n].last_of_chunk = n + 1 == golfers;
    notes[i] = &chunk[n++];
  }
}

// The step: the golfer's cards kept in file order, the first name of each course noted.
void take_card(void* record, void* note, void* context) {
  Reading* r = (Reading*)context;
  std::uint32_t number = r->records++;
  if (note == nullptr) return;
  NotedCard& noted = *(NotedCard*)note;
  GolferCard card = noted.card;  // a copy: the chunk may be given back below
  GolferCards& out = *r->out;
  if (noted.last_of_chunk) r->chunks.give_back(&noted);
  if (card.day == 0) {
    out.without_day++;
    return;
  }
  card.record = number;
  out.cards.push_back(card);
  if (card.course != COURSE_NOT_FOUND && !r->named[card.course]) {
    const CHAR* field = ((const roundstype*)record)->coursename;
    out.courses.push_back({card.course, std::string(field, sizeof(roundstype::coursename))});
    r->named[card.course] = true;
  }
}

}  // namespace

GolferCards read_golfer_cards(const std::string& golfer) {
  GolferCards out;
  Reading r(golfer);
  r.named.assign(stats_course_count(), false);
  r.out = &out;
  scan_noted(ROUNDS_FILE, sizeof(roundstype), note_cards, take_card, &r,
             [&](std::size_t records) { out.cards.reserve(records); });
  return out;
}

}  // namespace tevora
