// The round filter of the selection (see round_filter.h).
#include "golf/state/round_filter.h"

#include "golf/state/state.h"

namespace {

// The pattern of `text` for a field of `size` bytes: the text and its zero byte are compared when
// the field has room for both, the text alone when it fills the field, nothing passes when it is
// longer than the field.
VOID make_pattern(name_pattern* p, PCSZ text, ULONG size) {
  ULONG length = (ULONG)std::strlen(text);
  ULONG compared = length < size ? length + 1 : size;
  UCHAR bytes[sizeof p->text] = {}, mask[sizeof p->mask] = {};
  std::memcpy(bytes, text, length < compared ? length : compared);
  std::memset(mask, 0xFF, compared);
  std::memcpy(p->text, bytes, sizeof bytes);
  std::memcpy(p->mask, mask, sizeof mask);
  p->words = (int)(compared + 7) / 8;
  p->too_long = length > size;
}

}  // namespace

VOID make_round_filter(round_filter* filter, ULONG owner) {
  make_round_filter_of(filter, owner, choosengolfer, choosencourse);
}

VOID make_round_filter_of(round_filter* filter, ULONG owner, PCSZ golfer, PCSZ course) {
  filter->owner = owner;
  make_pattern(&filter->golfer, golfer, sizeof(roundstype::name));
  make_pattern(&filter->course, course, sizeof(roundstype::coursename));
}
