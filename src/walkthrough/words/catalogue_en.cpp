// The English catalogue: a text for every message key.
#include "walkthrough/words/catalogue.h"

namespace walkthrough {

namespace {

// Supplies the English wording for the program's messages. englishText maps a message key to a
// constant pattern; numbers in braces mark the arguments to be filled in, ":" offers forms chosen
// by a count and "#" forms chosen by an ordinal. englishPlural and englishOrdinal turn a number
// into the index of such a form, and kEnglish bundles the three functions with their form counts
// as the entry for this language. The function is declared ahead of its body because kEnglish
// takes its address. Nothing here holds changing state, so calls may come in any order.
const char* englishText(Message key);

// One (1) or other; ordinals 1st, 2nd, 3rd and th (11th to 13th too).
std::size_t englishPlural(std::int64_t n) { return n == 1 ? 0 : 1; }

// Returns the index of the suffix in a list ordered st, nd, rd, th. For 22, units is 2, so the
// index is 1 (nd); for 112, tens is 12, so the index is 3 (th). Zero fails the range test on units
// and also takes th.
std::size_t englishOrdinal(std::int64_t n) {
  // Despite its name, tens holds the last two digits, not the tens digit alone: for 112 it is 12.
  const std::int64_t tens = n % 100, units = n % 10;
  // This test must come before the one on units: 11, 12 and 13 end in 1, 2 and 3 and would
  // otherwise become 11st, 12nd and 13rd.
  if (tens >= 11 && tens <= 13) return 3;
  return units >= 1 && units <= 3 ? static_cast<std::size_t>(units - 1) : 3;
}

}  // namespace

// The counts 2 and 4 must agree with the functions beside them: englishPlural returns 0 or 1,
// englishOrdinal 0 to 3. The patterns below follow the same sizes and order, two forms after ":"
// (singular first) and four after "#". A change to one of these needs the others changed too.
const LanguageRules kEnglish = {"en", englishText,    2,   englishPlural,
                                4,    englishOrdinal, 0x09};  // LANG_ENGLISH

namespace {

// The pointers returned are to string literals, which live as long as the program, so a caller
// keeps them without copying and must not free or write to them. Arguments are addressed by
// number, not by place in the sentence, which lets a pattern use them in another order, repeat
// them or leave one out.
const char* englishText(Message key) {
  // Without a default label, a compiler that warns about switches over enumerations can report an
  // enumerator that has no case here. Adding a default would silence that.
  switch (key) {
    case Message::seed:
      return "Keys drawn as counting_sort_demo draws them, with seed {0}.\n";
    // {0:key|keys} prints no number itself, only the form for argument 0, so the number is written
    // beside it. {1} is the largest key allowed, K - 1: for 4 keys and K = 3 this reads "4 keys in
    // the key range 0..2 (K = 3)".
    case Message::title:
      return "Counting sort of {0} {0:key|keys} in the key range 0..{1} "
             "(K = {2}).\n";
    // {0} is the last index of A, one less than the number of keys: for 4 keys, A[0..3]. The colon
    // announces keys printed right after it; the next pattern says the same with a full stop.
    case Message::keysText:
      return "The keys to sort, A[0..{0}]:\n";
    case Message::keysPage:
      return "The keys to sort, A[0..{0}].\n";
    case Message::clearing:
      return "Before counting, every counter of C is set to 0, so that each "
             "starts from no keys.\n";
    case Message::counting:
      return "Phase 1, counting: every key adds one to the counter of its "
             "value, so\n"
             "C[v] becomes the number of keys equal to v. No key is compared "
             "with\n"
             "another.\n";
    // For the keys 2, 0, 2, 1 the counts are 1, 1, 2 and the sums 1, 2, 4. C[2] = 4 says that four
    // keys are 2 or less, so the last key of value 2 goes to B[4].
    case Message::sums:
      return "Phase 2, prefix sums: each counter adds the one before it, so "
             "C[v]\n"
             "becomes the number of keys less than or equal to v. That is the\n"
             "position in the output block B where the last key of value v "
             "goes.\n";
    // With the keys 2, 0, 2, 1 and sums 1, 2, 4, the walk puts key 1 (j = 3) at B[2], key 2 (j =
    // 2) at B[4], key 0 at B[1] and key 2 (j = 0) at B[3]. The text ends without a line break,
    // because a note that starts with a space goes on in the same line.
    case Message::placement:
      return "Phase 3, placement, from the last key to the first: key A[j] "
             "goes to\n"
             "position C[A[j]] of B, and that counter counts down by one for "
             "the\n"
             "next key of the same value. Walking backwards, the later of two "
             "equal\n"
             "keys takes the higher position, so equal keys keep their order: "
             "the\n"
             "sort is stable.";
    // The leading space joins this to the sentence before it. In the example of keys 2, 0, 2, 1
    // the row "from j" is 1, 3, 0, 2: under the two keys of value 2 stand 0 and 2, ascending.
    case Message::placementTextNote:
      return " Each line shows the count table after its step.\n"
             "Under B, the row \"from j\" gives the position in A that each "
             "key came\n"
             "from: among equal keys it ascends, which shows their order "
             "kept.\n";
    case Message::placementPageNote:
      return " Under each key in B, \"j=\" gives the position in A that it "
             "came\n"
             "from: among equal keys it ascends, which shows their order "
             "kept.\n";
    // Here {0} is the number of keys itself, not one less as for A, because B is filled from
    // position 1: four keys stand at 1..4.
    case Message::outputText:
      return "The output block B, positions 1..{0} (position 0 is never "
             "used):\n";
    case Message::outputPage:
      return "The output block B holds the keys at positions 1..{0}; "
             "position 0 is never used.\n";
    case Message::copyText:
      return "Copying B[1..{0}] back into A gives the sorted keys:\n";
    case Message::copyPage:
      return "Copying B[1..{0}] back into A gives the sorted keys.\n";
    case Message::practice:
      return "Practice: before each count, prefix sum and placement, say "
             "what it will do, as a whole number; the sort's own step then "
             "checks it.\n";
    case Message::practiceStarts:
      return "Practice: before each count, prefix sum, start position and "
             "placement, say what it will do, as a whole number; the sort's "
             "own step then checks it.\n";
    case Message::right:
      return "Right.";
    case Message::notANumber:
      return "Answer with a whole number.";
    case Message::score:
      return "{0} of {1} right";
    // The name of the phase is argument 2 although it comes first, so the numbers right and asked
    // keep the places 0 and 1 that they have in the total score above.
    case Message::phaseScore:
      return "{2}: {0} of {1}";
    case Message::countingName:
      return "counting";
    case Message::sumsName:
      return "prefix sums";
    case Message::startsName:
      return "start positions";
    case Message::placementName:
      return "placement";
    case Message::countQuestion:
      return "{0} is {1}. What does {2} become?";
    // {2} is an ordinal, as a word or as a number with its suffix: "C[2] becomes 2: this is the
    // second key of value 2."
    case Message::countBecause:
      return "{0} becomes {1}: this is the {2} key of value {3}.";
    case Message::sumQuestion:
      return "What does {0} become?";
    // {0} and {2} are names of counters, the rest numbers. With counts 1, 1, 2 this reads "C[2]
    // becomes 4: it adds C[1] = 2 to its own 2, so 4 keys are 2 or less." Noun and verb stand
    // together in each form because both change with the count.
    case Message::sumBecause:
      return "{0} becomes {1}: it adds {2} = {3} to its own {4}, so {1} "
             "{1:key is|keys are} {5} or less.";
    case Message::placeQuestion:
      return "Where in B does key {0} go?";
    case Message::placeBecause:
      return "Key {0} goes to {1}: {2} is {3}, the last free position for a "
             "key of value {4}.";
    // Tells equal keys apart in a question: the second key of value 2 becomes "2 (the second 2)".
    case Message::equalKeyName:
      return "{0} (the {1} {0})";
    // These marks are not ASCII, so the source must be read, and the literals stored, as UTF-8. A
    // mark takes three bytes but shows as one character, which matters to code that pads or counts
    // columns by bytes.
    case Message::rightMark:
      return "✓";
    case Message::wrongMark:
      return "✗";
    case Message::wrongAnswer:
      return "Wrong: you said {0}.";
    case Message::shownAnswer:
      return "Shown, not scored:";
    // Starts with a comma and a space so that it can be added to a score: "5 of 8 right, 2 shown".
    // The pattern after it works the same way.
    case Message::shownCount:
      return ", {0} shown";
    case Message::skippedCount:
      return ", {0} skipped";
    // The right choice is "v or smaller". The keys 0, 0, 1, 2 tell the first three choices apart
    // at v = 1: one key is equal, three are at most 1 and two are smaller. The count was true
    // before the sums, and the number of smaller keys is what placement from the last key leaves
    // behind.
    case Message::whySumsQuestion:
      return "The prefix sums are done. What does a counter C[v] hold now?";
    case Message::whySumsEqual:
      return "how many keys are equal to v";
    case Message::whySumsAtMost:
      return "how many keys are v or smaller";
    case Message::whySumsLess:
      return "how many keys are smaller than v";
    case Message::whySumsIndex:
      return "where in A the last key of value v stands";
    // {1} serves as the sum, as the number of keys and as the position in B, because these three
    // are one number. The explanation needs a value {0} that occurs among the keys, since it
    // speaks of its last key.
    case Message::whySumsBecause:
      return "Each counter added the one before it, so C[{0}] = {1}: {1} "
             "{1:key is|keys are} {0} or less, and the last key of value {0} "
             "goes to B[{1}].";
    // The choice about stability is the right one. Walking forwards takes as many steps and fills
    // the same positions of B; with end positions it changes only which of the equal keys gets
    // which of their positions.
    case Message::whyBackwardQuestion:
      return "Why does placement go from the last key to the first?";
    case Message::whyBackwardFaster:
      return "it takes fewer steps than walking forwards";
    case Message::whyBackwardLargest:
      return "the last key is the largest";
    case Message::whyBackwardStable:
      return "so that equal keys keep their order, at end positions that count "
             "down";
    case Message::whyBackwardEmpty:
      return "walking forwards would leave positions of B empty";
    case Message::whyBackwardBecause:
      return "C[v] is the highest position still free for value v and counts "
             "down, so of equal keys the one placed first goes highest; "
             "walking backwards, that is the later one. Forwards with these "
             "end "
             "positions, equal keys would come out reversed; forwards from "
             "start positions counted up, they keep their order too.";
    // The choices are formulas worked out for the run at hand. For n = 4 and K = 3 the wrong ones
    // give n × K = 12, n² = 16 and n + K = 7. The right one, 4n + 2K - 1 = 21, comes from
    // whyWorkLinear further down.
    case Message::whyWorkQuestion:
      return "Placement is done. How many counters and keys does the whole "
             "sort "
             "write, for n = {0} keys and K = {1}?";
    case Message::whyWorkProduct:
      return "n × K = {0}";
    case Message::whyWorkSquare:
      return "n² = {0}";
    case Message::whyWorkSum:
      return "n + K = {0}";
    // {0} is the number of the choice and {1} its text. The choices are written without a full
    // stop or a capital so that they can stand inside this sentence.
    case Message::choiceAnswer:
      return "The answer is {0}, {1}.";
    case Message::notAChoice:
      return "Answer with the number of a choice, 1 to {0}.";
    case Message::choicePrompt:
      return "Your choice, 1 to {0}?";
    case Message::whyName:
      return "why";
    // Forwards, with the keys 2, 0, 2, 1 and sums 1, 2, 4, the first key 2 (j = 0) takes B[4] and
    // the later one (j = 2) B[3]. The keys still come out sorted; only the order of equal ones is
    // turned round. As in the backward text, no line break ends it, so a note can follow.
    case Message::placementForward:
      return "Phase 3, placement, here from the first key to the last: key "
             "A[j] goes\n"
             "to position C[A[j]] of B, and that counter counts down by one "
             "for the\n"
             "next key of the same value. Walking forwards, the earlier of two "
             "equal\n"
             "keys takes the higher position, so equal keys come out in "
             "reverse order:\n"
             "the sort is no longer stable.";
    // Same place and leading space as the note for the backward walk, with the opposite finding:
    // for keys 2, 0, 2, 1 the row "from j" is 1, 3, 2, 0, so 2 and 0 descend under the keys of
    // value 2.
    case Message::placementForwardTextNote:
      return " Each line shows the count table after its step.\n"
             "Under B, the row \"from j\" gives the position in A that each "
             "key came\n"
             "from: among equal keys it descends, which shows their order "
             "lost.\n";
    case Message::placementForwardPageNote:
      return " Under each key in B, \"j=\" gives the position in A that it "
             "came\n"
             "from: among equal keys it descends, which shows their order "
             "lost.\n";
    case Message::orderLost:
      return "{0} lands before {1}, which came before it in A: here equal "
             "keys lose their order.";
    case Message::forwardWrapUp:
      return "Placed from the first key to the last with end positions counted "
             "down, equal keys came out in reverse order; placed from the last "
             "to the first, as counting sort places them, or forwards from "
             "start positions counted up, each keeps its order.";
    // Takes sums to start positions in place, so the direction matters. Sums 3, 5, 6 give C[2] = 5
    // + 1 = 6, then C[1] = 3 + 1 = 4, then C[0] = 1. Going up instead, C[0] would lose its 3
    // first, and the result would be 1, 2, 3.
    case Message::starts:
      return "Start positions, for placing from the first key to the last: "
             "from\n"
             "C[K - 1] down to C[1], each counter becomes the one below it "
             "plus "
             "one,\n"
             "C[v] = C[v - 1] + 1, and C[0] becomes 1. C[v - 1] is the number "
             "of "
             "keys\n"
             "less than v, so C[v] is now the position in B of the first key "
             "of "
             "value\n"
             "v. Going down, each counter reads the one below it while that "
             "still\n"
             "holds its sum.\n";
    case Message::startsLabel:
      return "start C[v]";
    case Message::placementForwardStart:
      return "Phase 3, placement, here from the first key to the last with "
             "start\n"
             "positions: key A[j] goes to position C[A[j]] of B, and that "
             "counter\n"
             "counts up by one for the next key of the same value. Walking "
             "forwards,\n"
             "the earlier of two equal keys takes the lower position, so equal "
             "keys keep\n"
             "their order: the sort is stable.";
    // C[0] has no counter below it, so it takes a fixed 1 and a text of its own: no key is less
    // than 0, and B is filled from position 1.
    case Message::stepStartsFirst:
      return "C[0] becomes 1: a key of value 0 starts at B[1].";
    // {2} is always {3} + 1: if 3 keys are less than 1, then C[1] becomes 4 and the first key of
    // value 1 goes to B[4]. A value that no key has is worded by stepStartsNone instead.
    case Message::stepStartsAt:
      return "C[{0}] becomes C[{1}] + 1 = {2}: {3} {3:key is|keys are} less "
             "than {0}, so a key of value {0} starts at B[{2}].";
    // {4} is {2} + 1 here, the position for the next key of that value; in stepPlace, for the
    // counter that goes down, it is {2} - 1.
    case Message::stepPlaceUp:
      return "j = {0}: key {1} goes to B[{2}], the position C[{3}] held; "
             "C[{3}] counts up to {4}.";
    case Message::placeStartBecause:
      return "Key {0} goes to {1}: {2} is {3}, the first free position for a "
             "key of value {4}.";
    case Message::forwardStartWrapUp:
      return "Placed from the first key to the last with start positions "
             "counted up, equal keys kept their order, as they do placed from "
             "the last to the first with end positions counted down.";
    case Message::overviewStarts:
      return "Start positions take K = {0} {0:step|steps}: from the top down, "
             "each counter becomes\n"
             "the one below it plus one.\n";
    case Message::overviewPlaceForward:
      return "Placement takes n = {0} {0:step|steps}: from the first key to "
             "the "
             "last, each key\n"
             "goes to the position in B that its counter gives.\n";
    // Placement adds the count to the start position, which ends one past the last key of that
    // value, so {1} is {2} + 1. For sums 3, 5, 6, C[1] starts at 4, counts up twice and ends at 6,
    // while 5 keys are 1 or less.
    case Message::wrapUpCountsStarts:
      return "C[v] now holds the position just after the last key of value v: "
             "placement\n"
             "counted each counter up once for every key of its value.\n"
             "Here C[{0}] = {1}: {2} {2:key is|keys are} {0} or less.\n";
    // Start positions, counted up, are the right choice. The explanation below shows why the
    // direction of the walk alone does not decide it: the direction of counting must match it.
    case Message::whyForwardQuestion:
      return "Placing from the first key to the last, which positions keep "
             "equal keys in their order?";
    case Message::whyForwardEnd:
      return "the end positions of the prefix sums, counted down";
    case Message::whyForwardStart:
      return "start positions, the keys less than v plus one, counted up";
    case Message::whyForwardAny:
      return "either: a forward walk keeps the order of A";
    case Message::whyForwardNone:
      return "neither: only walking backwards keeps it";
    case Message::whyForwardBecause:
      return "Walking forwards, the earlier of two equal keys is placed first. "
             "A start position gives it the lowest position of its value and "
             "counts up, so the later one lands after it; an end position "
             "gives it the highest and counts down, so the later one lands "
             "before it.";
    case Message::forwardTakes:
      return "--forward takes end or start, not {0}";
    case Message::pagePlacement:
      return "Place";
    case Message::pagePlaceBackward:
      return "back to front";
    case Message::pagePlaceForwardEnd:
      return "front to back, end positions";
    case Message::pagePlaceForwardStart:
      return "front to back, start positions";
    // The whole phase is in one line, with the case of C[0] in brackets, because that counter is
    // set to 1 and not worked out from the one below it.
    case Message::pageCodeStartsLoop:
      return "for v = K − 1 down to 0 (C[0]: 1):";
    case Message::pagePhasesStarts:
      return "Start positions";
    case Message::pageBarStarts:
      return "starts";
    // Made to fill {8} of wrapUpCost, which stands directly before the word "placement": the comma
    // and space at the end separate the two, and with no start positions the sentence closes up
    // without a gap.
    case Message::wrapUpStartsPart:
      return "start positions K = {0}, ";
    // {4} is comparisons and moves together, twice {0}. For n = 8 that is 2 × 24 = 48, while
    // counting sort with K = 100 writes 4n + 2K - 1 = 231. This wording is for a K that is large
    // beside n; the two other comparisons cover the remaining outcomes.
    case Message::wrapUpCompareLargeK:
      return "Merge sort makes about n log2 n = {0} {0:comparison|comparisons} "
             "and as many moves\n"
             "for n = {1}: {4} in all, far fewer than these {2} writes. With "
             "K = {3} large beside n,\n"
             "most of the work is counters that no key uses: here counting "
             "sort "
             "is the wrong\n"
             "choice.\n";
    // For the case where merge sort does more work: n = 8 and K = 6 give 48 against 32 + 11 = 43
    // writes. The gap grows with n, since n log2 n rises faster than 4n.
    case Message::wrapUpCompareFewer:
      return "Merge sort makes about n log2 n = {0} {0:comparison|comparisons} "
             "and as many moves\n"
             "for n = {1}: {4} in all, more than these {2} writes, and more so "
             "with more keys.\n";
    // Starts with a space because it is put straight after the word "steps". The page's own
    // numbering begins with the unsorted keys as step 1, so a sort of 15 steps runs from 2 to 16.
    case Message::pageStepsPart:
      return " (on this page, steps 2 to {0})";
    // {1} is the formula and {0} its value, so one pattern serves runs with start positions (4n +
    // 3K - 1) and without them (4n + 2K - 1).
    case Message::whyWorkLinear:
      return "{1} = {0}";
    // For n = 4 and K = 3 the parts are 3, 4, 2, 8 and 4, which make 21. Placement counts double
    // because a step writes both a key and its counter. {4} follows {1} without a space: it is
    // either empty or the part below, which brings its own comma.
    case Message::whyWorkBecause:
      return "Clearing writes all {3} counters, counting {0}, the sums {1}{4}, "
             "placement {6}, a counter and a key each, and copying {0}: {2} in "
             "all, {5}, and no key compared with another.";
    case Message::whyWorkStartsPart:
      return ", the start positions {0}";
    // Growth as n + K is the right choice, and it fits the exact total asked before it: 4n + 2K -
    // 1 is at most four times n + K.
    case Message::whyGrowthQuestion:
      return "And as n and K grow, how does that work grow?";
    case Message::whyGrowthSum:
      return "as n + K";
    case Message::whyGrowthProduct:
      return "as n × K";
    case Message::whyGrowthSquare:
      return "as n²";
    case Message::whyGrowthLog:
      return "as n log2 n, as a comparison sort";
    case Message::whyGrowthBecause:
      return "Each phase goes once over the n keys or the K counters, so the "
             "work is a few times n plus a few times K: it grows as n + K, "
             "O(n + K). It compares no keys, so the n log2 n that binds "
             "comparison sorts does not bind it; but a large K costs it, "
             "whatever n.";
    // For a K that is not large but still costs more than these few keys save: n = 8 and K = 10
    // give 48 against 51 writes. With 16 keys it is 128 against 83, which bears out the last
    // sentence.
    case Message::wrapUpCompareFewKeys:
      return "Merge sort makes about n log2 n = {0} {0:comparison|comparisons} "
             "and as many moves\n"
             "for n = {1}: {4} in all, fewer than these {2} writes; with more "
             "keys of the same K,\n"
             "n log2 n outgrows them.\n";
    case Message::pageNotToUse:
      return "When not to use it ▸";
    // From here on, a text explains one kind of wrong answer by the slip that leads to it. This
    // one fits the answer 1 when the counter already held some keys: C[2] held 1, so the right
    // answer is 2.
    case Message::mistakeCountFromNothing:
      return "That counts from nothing: C[{0}] already held {1}, so it counts "
             "up to {2}.";
    // The answer was the counter's own count. With counts 1, 1, 2, someone says 2 for C[2]; adding
    // C[1] = 2 makes it 4.
    case Message::mistakeSumCountAlone:
      return "That is C[{0}] alone: the sum adds C[{1}] = {2} to it, so it "
             "becomes {3}.";
    // Three counters take part: {4} is the one asked about, {0} the one after it and {1} the one
    // before it. It cannot apply to the last counter, which has none after it.
    case Message::mistakeSumNextCounter:
      return "That adds C[{0}], the counter after it: C[{4}] adds the one "
             "before "
             "it, C[{1}] = {2}, and becomes {3}.";
    case Message::mistakePlaceZeroBased:
      return "That is C[{0}] - 1: B here counts from 1, so the position is "
             "C[{0}] = {1} itself.";
    case Message::mistakePlaceOneAbove:
      return "That is C[{0}] + 1: the counter names the position itself, "
             "C[{0}] = {1}.";
    // The count and the sum differ by the {2} smaller keys. With keys 2, 0, 2, 1, value 2 has
    // count 2 and two smaller keys, so its last key goes to B[4], not B[2].
    case Message::mistakePlaceAtCount:
      return "That counts only the keys of value {0}: the prefix sum counts "
             "the "
             "{2} smaller {2:key|keys} too, so the position is C[{0}] = {1}.";
    // Applies once a key of the same value has been placed. Its position is then one above the
    // counter, so the same wrong number also fits mistakePlaceOneAbove; the difference is in the
    // reasoning, and whoever picks the text has to put one first.
    case Message::mistakePlaceNoCountDown:
      return "That is where the key of value {0} before it went: placing that "
             "one "
             "moved C[{0}] on, so this one goes to B[{1}].";
    // With keys 2, 0, 2, 1 a forward walk puts the key at j = 2 at B[3], while the backward walk
    // puts it at B[4]. In that spot the answer 3 is also the counter less one, the slip that
    // mistakePlaceZeroBased explains.
    case Message::mistakePlaceForwardEnd:
      return "That is where a walk from the first key to the last would put "
             "it: "
             "walking from the last, this key of value {0} goes to B[{1}], "
             "above "
             "the equal keys before it in A.";
    // Short names for the eight slips explained above, in the same order. They are noun phrases
    // without a full stop, to be listed in {0} of mistakesMost.
    case Message::nameCountFromNothing:
      return "counting from nothing";
    case Message::nameSumCountAlone:
      return "a sum of the count alone";
    case Message::nameSumNextCounter:
      return "a sum with the counter after it";
    case Message::namePlaceZeroBased:
      return "C[v] - 1, as if B began at 0";
    case Message::namePlaceOneAbove:
      return "C[v] + 1";
    case Message::namePlaceAtCount:
      return "the count in place of the sum";
    case Message::namePlaceNoCountDown:
      return "no counting down";
    case Message::namePlaceForwardEnd:
      return "placing as a forward walk would";
    case Message::mistakesMost:
      return "Mistakes made most: {0}.";
    // The counter is set as in stepStartsAt, but B[{2}] is not a place for this value: the next
    // larger value that occurs starts there, or, if there is none, it lies past the last key.
    case Message::stepStartsNone:
      return "C[{0}] becomes C[{1}] + 1 = {2}: no key has value {0}, so no "
             "key starts at B[{2}] for it.";
    // The ordinals of keys and of values have separate keys but share a text, since an English
    // ordinal has one form whatever noun it goes with. A language that inflects them can answer
    // the two keys differently.
    case Message::keyOrdinal1:
    case Message::valueOrdinal1:
      return "first";
    case Message::keyOrdinal2:
    case Message::valueOrdinal2:
      return "second";
    case Message::keyOrdinal3:
    case Message::valueOrdinal3:
      return "third";
    case Message::keyOrdinal4:
    case Message::valueOrdinal4:
      return "fourth";
    case Message::keyOrdinal5:
    case Message::valueOrdinal5:
      return "fifth";
    case Message::keyOrdinal6:
    case Message::valueOrdinal6:
      return "sixth";
    case Message::keyOrdinal7:
    case Message::valueOrdinal7:
      return "seventh";
    case Message::keyOrdinal8:
    case Message::valueOrdinal8:
      return "eighth";
    case Message::keyOrdinal9:
    case Message::valueOrdinal9:
      return "ninth";
    case Message::keyOrdinal10:
    case Message::valueOrdinal10:
      return "tenth";
    // "#" selects by englishOrdinal where ":" selects by englishPlural. The number is written
    // first and the suffix added: 11 gives 11th, 21 gives 21st, 22 gives 22nd. The four suffixes
    // must stay in the order of the indexes that function returns.
    case Message::ordinalNumber:
      return "{0}{0#st|nd|rd|th}";
    case Message::positionJLabel:
      return "position j";
    case Message::keyLabel:
      return "key A[j]";
    case Message::valueLabel:
      return "value v";
    // C[v] has several labels because its meaning changes while the sort runs: a count first, then
    // a sum, or a start position when startsLabel is used. counterLabel names it without saying
    // which.
    case Message::countLabel:
      return "count C[v]";
    case Message::sumLabel:
      return "sum C[v]";
    case Message::positionPLabel:
      return "position p";
    case Message::placedLabel:
      return "B[p]";
    case Message::fromLabel:
      return "from j";
    case Message::sortedLabel:
      return "sorted A";
    case Message::counterLabel:
      return "C[v]";
    case Message::placedKey:
      return "key {0}";
    // The leading space lets this follow placedKey, giving "key 2 -> B[4]".
    case Message::placedWhere:
      return " -> B[{0}]";
    // {1} is the whole content of the brackets, so it can be a range such as 0..3 as well as a
    // single index.
    case Message::stepStart:
      return "{0} {0:key|keys} to sort, A[{1}], with K = {2}.";
    // Two texts for one step: with K = 1 there is just C[0], and "every counter, C[0] to C[0]"
    // would read badly.
    case Message::stepClearOne:
      return "C[0] is set to {0}.";
    case Message::stepClearAll:
      return "Every counter of C, C[0] to C[{0}], is set to {1}.";
    case Message::stepCount:
      return "A[{0}] is {1}, so C[{2}] counts up to {3}.";
    // A sum of 0 has its own wording, "no key is", since the general pattern would give "0 keys
    // are": englishPlural sends 0 to the plural form. The 0 is written out, so this text is right
    // only for that sum.
    case Message::stepSumNone:
      return "C[{0}] adds C[{1}] and becomes 0: no key is {0} or less.";
    case Message::stepSum:
      return "C[{0}] adds C[{1}] and becomes {2}: {2} {2:key is|keys are} {0} "
             "or less.";
    // The position used is the counter's value before the step, and {4} is its value after it. If
    // C[2] held 4, the key goes to B[4] and C[2] counts down to 3.
    case Message::stepPlace:
      return "j = {0}: key {1} goes to B[{2}], the position C[{3}] held; "
             "C[{3}] counts down to {4}.";
    case Message::stepCopy:
      // B counts from 1 and A from 0, so {1} is {0} + 1: A[0] takes B[1]. The text after this one
      // adds that the keys are sorted, which is true only once the last key is back.
      return "A[{0}] takes B[{1}], key {2}.";
    case Message::stepCopyLast:
      return "A[{0}] takes B[{1}], key {2}: the keys are sorted.";
    // Error texts from here on begin in lower case and have no full stop or line break, because
    // they are put into others, such as seeHelp or pageCannotTrace, which supply the rest of the
    // sentence.
    case Message::optionTwice:
      return "{0} is given twice: give it once";
    case Message::seedWithKeys:
      return "--seed draws the keys: leave it out, or leave out the keys";
    case Message::unknownOption:
      return "unknown option {0}";
    case Message::optionNeedsValue:
      return "option {0} needs a value";
    case Message::htmlNeedsFile:
      return "--html needs a file name";
    // 4294967295 is the largest unsigned 32-bit number. It is written into the text, here and in
    // the usage, so a change of the seed's type needs both changed by hand.
    case Message::seedTakes:
      return "--seed takes a whole number from 0 to 4294967295, not {0}";
    case Message::langTakes:
      return "--lang takes cs or en, not {0}";
    case Message::tooManyKeys:
      return "at most {0} {0:key|keys}, not {1}";
    case Message::keyTooLarge:
      return "key {0} does not fit in 32 bits";
    case Message::keyNotInteger:
      return "key {0} is not a decimal integer";
    case Message::rangeTakes:
      return "{0} takes a whole number from 1 to {1}, not {2}";
    case Message::keyNegative:
      return "key {0} is negative: keys are whole numbers from 0";
    // {2} is K - 1 and {3} is the key plus 1: key 7 with K = 6 reads "takes keys 0..5: K = 8 or
    // more takes it". Three texts cover a key that is too large because the remedy differs: this
    // one speaks of an empty K, the next of --range, and the last of the upper limit of K, where
    // no larger K helps.
    case Message::keyAboveK:
      return "key {0} is too large for K = {1}, which takes keys 0..{2}: "
             "K = {3} or more takes it, and an empty K takes the largest key "
             "+ 1";
    case Message::keyAboveRange:
      return "key {0} is too large for --range {1}, which takes keys 0..{2}: "
             "--range {3} or more takes it, and without --range K is the "
             "largest key + 1";
    case Message::keyAboveLargest:
      return "key {0} is too large: K is at most {1}, so keys go up to {2}";
    // This text and the next number their arguments alike: {0} is how many keys, {1} the keys
    // themselves, {2} K. Either leaves out one that it does not need, so they can share one list
    // of arguments.
    case Message::stillShownKeys:
      return "The figure still shows the last keys that were sorted: {1} "
             "(K = {2}).";
    case Message::stillShownCount:
      return "The figure still shows the last {0} {0:key|keys} that "
             "{0:was|were} sorted (K = {2}).";
    // {1} is the formula and {0} its value: clearing is one step, counting n, sums K - 1,
    // placement n and copying n, so 3n + K, or 15 for n = 4 and K = 3. {2} stands directly after
    // "steps" and needs its own leading space when it is not empty.
    case Message::overviewLead:
      return "From here the sort takes {1} = {0} {0:step|steps}{2}: one to "
             "clear "
             "C, then:\n";
    case Message::overviewCount:
      return "Counting takes n = {0} {0:step|steps}: each key adds one to its "
             "value's counter.\n";
    case Message::overviewSums:
      return "Prefix sums take K - 1 = {0} {0:step|steps}: each counter adds "
             "the one before it.\n";
    // K = 1 gives no steps at all, so this text drops the rule that each counter adds the one
    // before it: C[0] has none.
    case Message::overviewSumsNone:
      return "Prefix sums take K - 1 = 0 steps: C has only one counter.\n";
    case Message::overviewPlace:
      return "Placement takes n = {0} {0:step|steps}: from the last key to the "
             "first, each key\n"
             "goes to the position in B that its counter gives.\n";
    case Message::overviewCopy:
      return "Copying B back into A takes n = {0} {0:step|steps}.\n";
    // Placement took one off the sum for each key of the value, which leaves the smaller keys:
    // with sums 1, 2, 4 and counts 1, 1, 2, the counters end at 0, 1, 2. With start positions the
    // counters end elsewhere, which wrapUpCountsStarts words.
    case Message::wrapUpCounts:
      return "C[v] now holds the number of keys less than v, as placement "
             "counted each\n"
             "counter down once per key of its value: here C[{0}] = {1}.\n";
    // Steps and writes differ: for n = 4 and K = 3 there are 3n + K = 15 steps but 3 + 4 + 2 + 8 +
    // 4 = 21 writes, since clearing is one step with K writes and placing a key is one step with
    // two. {5} and {7} are the formulas. {8} and {9} may be empty, so no space is written beside
    // them. B needs n + 1 places because B[0] stays unused.
    case Message::wrapUpCost:
      return "The sort took {5} = {0} {0:step|steps}{9} and wrote {7} = {6}\n"
             "counters and keys: clearing K = {3}, counting n = {1}, sums "
             "K - 1 = {2}, {8}placement\n"
             "2n = {10}, copying n = {1}. Each phase passes once over the keys "
             "or counters and\n"
             "compares none: all grows as O(n + K), using K = {3} "
             "{3:counter|counters} and n + 1 = {4}\n"
             "{4:place|places} of B.\n";
    case Message::typeAKey:
      return "type at least one key";
    case Message::oneK:
      return "K is one whole number, not {0}";
    case Message::practiceNotInPage:
      return "--practice asks here, not in a page: leave out --html";
    // {2} is {1} + 1, the smallest range that holds the drawn keys: for keys in 0..19, --range 10
    // is refused and 20 is the least that will do.
    case Message::rangeTooSmall:
      return "--range {0} is too small for drawn keys, which lie in 0..{1}: "
             "give keys, or a range of {2} or more";
    case Message::cannotWrite:
      return "cannot write {0}: {1}";
    // Worded to fill {1} of cannotWrite, the reason after the colon, which is why it begins with
    // "it".
    case Message::notRegularFile:
      return "it is not a regular file, and is left as it is";
    case Message::cannotWriteOutput:
      return "cannot write to standard output";
    case Message::cannotReadAnswers:
      return "cannot read the answers from standard input";
    case Message::seeHelp:
      return "{0} (see --help)";
    // Line breaks show only where "\n" stands; where a literal merely ends, the text runs on, so a
    // new option must be laid out by its "\n" and spaces, not by the source lines. The limits
    // (100, 1000, 20 keys, the seed) are written out and not filled in, so they must be changed
    // here when the program's limits change. An option appears twice, in the synopsis and in the
    // list.
    case Message::usage:
      return "Usage: counting_sort_walkthrough [--range K] [--seed S] [--html "
             "FILE]\n"
             "                                 [--practice] "
             "[--forward[=start]] "
             "[--lang "
             "L]\n"
             "                                 [--radix] [--version] [KEY "
             "...]\n"
             "\n"
             "Shows counting sort at work on a few keys: the count table "
             "after\n"
             "counting, after the prefix sums and after every placement.\n"
             "\n"
             "  KEY ...     the keys to sort, whole numbers in 0..K-1, at most "
             "100;\n"
             "              without keys, 20 keys are drawn as "
             "counting_sort_demo\n"
             "              draws them\n"
             "  --range K   the key range K, 1 to 100; by default the largest "
             "key + 1,\n"
             "              or 20 for drawn keys\n"
             "  --seed S    the seed for drawn keys, 0 to 4294967295; by "
             "default the\n"
             "              current time in seconds, as counting_sort_demo "
             "seeds\n"
             "  --html FILE write, in place of the text, a page that steps "
             "through\n"
             "              the sort in a browser; it needs nothing but the "
             "file;\n"
             "              an existing file is replaced and keeps its mode, "
             "anything\n"
             "              else there (a folder, a device) is left as it is\n"
             "  --practice  ask, before each count, prefix sum and placement, "
             "what it\n"
             "              will do; answers are whole numbers on standard "
             "input, or ?\n"
             "              to be shown the step unscored; a few questions "
             "about why\n"
             "              are answered by the number of a choice; the score "
             "comes at\n"
             "              the end (or at the end of input)\n"
             "  --forward   place the keys from the first to the last, not the "
             "last to the\n"
             "              first, to see what that breaks: equal keys end "
             "reversed\n"
             "  --forward=start\n"
             "              place them from the first to the last with start "
             "positions,\n"
             "              counted up, which keeps equal keys in order\n"
             "  --radix     radix sort: keys of up to three digits, 0..999 "
             "(--range K\n"
             "              up to 1000), sorted by the ones digit, then the "
             "tens, then\n"
             "              the hundreds, each pass a counting sort with K = "
             "10 "
             "that\n"
             "              must keep keys of an equal digit in order; with "
             "--forward\n"
             "              the keys may end unsorted\n"
             "  --lang L    the language: cs (Czech) or en (English); by "
             "default Czech\n"
             "              when LC_ALL, LC_MESSAGES or LANG asks for it (on "
             "Windows\n"
             "              also when the system's language is Czech), else "
             "English\n"
             "  -h, --help  show this help and exit\n"
             "  --version   show the program's name and version and exit\n"
             "\n"
             "On a terminal the key being placed and its counter are "
             "highlighted,\n"
             "unless NO_COLOR is set.\n";
    case Message::pageTitle:
      return "Counting sort, step by step";
    case Message::pageLanguage:
      return "Language";
    case Message::pageKeysLabel:
      return "Keys, separated by spaces or commas";
    case Message::pageRangeLabel:
      return "K (empty: largest key + 1)";
    case Message::pageSortKeys:
      return "Sort these keys";
    case Message::pageRandomKeys:
      return "20 random keys";
    case Message::pageSteps:
      return "Steps";
    // The buttons with a symbol come in pairs: the text that is shown, and a label in plain words
    // without the symbol, which can be read aloud or shown as a hint.
    case Message::pageRestart:
      return "↺ Restart";
    case Message::pageRestartLabel:
      return "Restart from step 1";
    case Message::pagePrevious:
      return "◀ Previous";
    case Message::pagePreviousLabel:
      return "Previous step";
    case Message::pagePlay:
      return "▶ Play";
    case Message::pagePlayLabel:
      return "Play";
    case Message::pagePause:
      return "‖ Pause";
    case Message::pagePauseLabel:
      return "Pause";
    case Message::pagePractice:
      return "Practice";
    case Message::pageCodeUpJ:
      return "for j = 0 up to n − 1:";
    case Message::pageNext:
      return "Next ▶";
    case Message::pageNextLabel:
      return "Next step";
    case Message::pageSpeed:
      return "Speed";
    // The seconds are part of the text, here and in the next three, so they have to be kept equal
    // to the delays that the page uses.
    case Message::pageSlow:
      return "slow, 2.4 s a step";
    case Message::pageNormal:
      return "normal, 1.2 s a step";
    case Message::pageFast:
      return "fast, 0.5 s a step";
    case Message::pageFastest:
      return "fastest, 0.15 s a step";
    case Message::pageGoToStep:
      return "Go to step";
    // Names the keys that the page reacts to. The text does not set them, so a changed shortcut
    // needs a change here, and in pageStartKeys if it is the right arrow.
    case Message::pageKeysHelp:
      return "Keys: ← → or Page Up, Page Down step, Space play or pause, "
             "Home and End the ends, B a blank screen; Escape comes back "
             "here from a field; in practice, ? shows the step.";
    case Message::pageTapHelp:
      return "Tap Next or Previous at the bottom of the screen, or drag the "
             "slider to any step.";
    case Message::pageChangeKeys:
      return "Change keys";
    case Message::pagePresent:
      return "Present";
    case Message::pageWhy:
      return "Why and legend";
    case Message::pageMenu:
      return "Menu";
    case Message::pageStartKeys:
      return "Press → or Play to start.";
    case Message::pageStartTap:
      return "Tap Next or Play to start.";
    case Message::pageAnswer:
      return "Answer";
    case Message::pageShowMe:
      return "Show me";
    case Message::pageAgain:
      return "Try these keys again";
    case Message::pageNewRandomKeys:
      return "20 new random keys";
    // {0} stands before "questions", so the lower-case phase names fit it: "Again, only the
    // placement questions".
    case Message::pageAgainMissed:
      return "Again, only the {0} questions";
    case Message::pageArrays:
      return "The arrays";
    case Message::pageNameA:
      return "the keys";
    case Message::pageNameC:
      return "the count table";
    case Message::pageNameB:
      return "the output block";
    case Message::pageVariables:
      return "Variables";
    case Message::pageCode:
      return "The step in code";
    case Message::pageCodeClear:
      return "clearCounts:  C[v] = 0 for every v";
    case Message::pageCodeUpI:
      return "for i = 0 up to n − 1:";
    case Message::pageCodeUpV:
      return "for v = 1 up to K − 1:";
    case Message::pageCodeDownJ:
      return "for j = n − 1 down to 0:";
    case Message::pageLegend:
      return "How to read it";
    case Message::pageLegendSrc:
      return "what the step reads";
    case Message::pageLegendCtr:
      return "the counter it changes";
    case Message::pageLegendDst:
      return "where a key lands";
    case Message::pageLegendEqual:
      return "equal keys, numbered in their order in A";
    // A[5] is a fixed example in the legend, not an argument: it shows what the mark under B
    // means, whatever keys are on the page.
    case Message::pageLegendOrigin:
      return "under B: the key came from A[5]";
    case Message::pageLegendUnused:
      return "B[0] is never used: B counts from 1";
    case Message::pageLegendOld:
      return "copying back: a key of A not yet overwritten";
    case Message::pagePhasesKeys:
      return "Before sorting";
    case Message::pagePhasesClear:
      return "Clearing C";
    case Message::pagePhasesCopy:
      return "Finally, back into A";
    case Message::pageBarSum:
      return "sums";
    case Message::pageBarCopy:
      return "copying";
    case Message::pagePhaseFrom:
      return "{0}, from step {1}";
    case Message::pageCounter:
      return "Step {0} of {1}";
    case Message::pageEmpty:
      return "empty";
    case Message::pageOld:
      return "old, not yet overwritten";
    case Message::pageUnused:
      return "B[0], never used";
    // {0} takes an error text, which brings no full stop, so the one here ends the sentence.
    case Message::pageCannotTrace:
      return "Typed keys cannot be traced: {0}.";
    case Message::pageFailed:
      return "These keys could not be traced: the WebAssembly module failed "
             "({0}).";
    // This reason and the next three are clauses in lower case that can fill {0} of pageNothing:
    // "Nothing to show: this browser does not run WebAssembly."
    case Message::pageWithoutModule:
      return "this page was built without its WebAssembly module";
    case Message::pageNoWebAssembly:
      return "this browser does not run WebAssembly";
    case Message::pageWouldNotRun:
      return "this browser would not run its WebAssembly module ({0})";
    case Message::pageModuleFailed:
      return "its WebAssembly module failed ({0})";
    case Message::pageNothing:
      return "Nothing to show: {0}.";
    case Message::pagePhaseNumbered:
      return "Phase {0}: {1}";
    case Message::radixTitle:
      return "Radix sort of {0} {0:key|keys} in the key range 0..{1}: {2} "
             "{2:pass|passes}, the least significant digit first, each a "
             "counting sort by one decimal digit (K = 10).\n";
    // Ends with a space and no line break, so that the text of a phase can follow on the same
    // line. It also redefines "value" for those texts: in a radix pass the v of C[v] is a digit,
    // and K is 10 whatever the size of the keys.
    case Message::radixPass:
      return "Pass {0} of {1}, by the {2} digit: each key is counted and "
             "placed by its {2} digit alone, d(A[j]) in the code, so C[v] "
             "counts the keys whose {2} digit is v, and a key's value in the "
             "words below is that digit. ";
    // For the keys 21, 12, 11, pass 1 by the ones gives 21, 11, 12 and pass 2 by the tens gives
    // 11, 12, 21. In pass 2 the keys 11 and 12 have an equal digit and are in order only because
    // pass 1 left them so.
    case Message::radixAfterPass:
      return "After pass {0}, by the {1} digit, A holds: {2}\n";
    // A pass writes 4n + 2 × 10 - 1 times: 31 for three keys, so two passes write 62. K does not
    // grow with the keys here; larger keys cost more passes instead.
    case Message::radixSorted:
      return "After {0} {0:pass|passes} the keys are sorted: {1}. Each pass "
             "was a stable counting sort by one digit, so keys of an equal "
             "digit kept the order of their lower digits that the passes "
             "before had made. The work was {0} times that of a counting sort "
             "with K = 10: {2} array writes, growing as n + K for each "
             "digit.\n";
    case Message::radixNotSorted:
      return "The keys are not sorted: {0} stands before {1}.";
    // For 21, 12, 11 placed forwards with end positions, pass 1 gives 11, 21, 12 and pass 2 gives
    // 12, 11, 21. The text then reads: pass 2, by the tens digit, put 12 before 11, both have 1 as
    // that digit, and pass 1 had left 11 before 12.
    case Message::radixLost:
      return "Pass {2}, by "
             "the {3} digit, put {0} before {1}: both have {4} as that digit, "
             "and pass {5} had left {1} before {0}, as their lower digits ask. "
             "Placed from the first key to the last with end positions, a "
             "pass reverses keys of an equal digit, and the order that the "
             "passes before made is lost.\n";
    case Message::radixDigitOnes:
      return "ones";
    case Message::radixDigitTens:
      return "tens";
    case Message::radixDigitHundreds:
      return "hundreds";
    case Message::radixStepStart:
      return "{0} {0:key|keys} to sort by radix, A[{1}]: {2} "
             "{2:pass|passes}, each a counting sort by one digit, K = 10.";
    case Message::radixStepPass:
      return "Pass {0} of {1}, by the {2} digit: ";
    // Closes a pass and lists all the keys in {5}. radixStepCopyPassMany closes it without the
    // list, and the arguments 0 to 4 mean the same in both.
    case Message::radixStepCopyPass:
      return "A[{0}] takes B[{1}], key {2}: after pass {3}, by the {4} digit, "
             "A holds {5}.";
    // The texts for digits keep the argument numbers of their plain counterparts and add new ones
    // after them, so the same list can serve both. Here {1} is the whole key and {2} the digit
    // that picks the counter: for 21 in the ones pass, "A[0] is 21, whose ones digit is 1, so C[1]
    // counts up to 1".
    case Message::stepCountDigit:
      return "A[{0}] is {1}, whose {4} digit is {2}, so C[{2}] counts up to "
             "{3}.";
    case Message::countBecauseDigit:
      return "{0} becomes {1}: this is the {2} key whose digit is {3}.";
    case Message::placeBecauseDigit:
      return "Key {0} goes to {1}: {2} is {3}, the last free position for a "
             "key whose digit is {4}.";
    case Message::placeStartBecauseDigit:
      return "Key {0} goes to {1}: {2} is {3}, the first free position for a "
             "key whose digit is {4}.";
    case Message::orderLostDigit:
      return "{0} lands before {1}, which came before it in A: here keys of "
             "an equal digit lose their order.";
    // In the first pass the order to keep is just the one the keys were given in; from the second
    // pass on it carries the work of the passes before, so the next text says "must".
    case Message::radixKeepFirst:
      return "Keys of an equal digit keep the order they came in, as a stable "
             "pass keeps it.\n";
    case Message::radixKeepLater:
      return "Keys of an equal digit must keep the order that the pass before "
             "left them in.\n";
    // Does not claim that the keys are sorted, as copyPage does: after one pass they are ordered
    // by that digit, and only the last pass can complete the order.
    case Message::radixCopyPage:
      return "Copying B[1..{0}] back into A gives the keys as this pass placed "
             "them, in the order of its digit; a pass after it starts from "
             "them.\n";
    case Message::stepSumDigit:
      return "C[{0}] adds C[{1}] and becomes {2}: {2} {2:key has|keys have} "
             "digit {0} or less.";
    case Message::stepSumNoneDigit:
      return "C[{0}] adds C[{1}] and becomes 0: no key has digit {0} or "
             "less.";
    case Message::radixStepCopyPassMany:
      return "A[{0}] takes B[{1}], key {2}: pass {3}, by the {4} digit, is "
             "done.";
    case Message::pageBarOnes:
      return "ones";
    case Message::pageBarTens:
      return "tens";
    case Message::pageBarHundreds:
      return "hundreds";
    case Message::pageLegendDigit:
      return "the digit this pass sorts by; zeros in front pad a key to as "
             "many digits as the largest";
    case Message::whySumsBecauseDigit:
      return "Each counter added the one before it, so C[{0}] = {1}: {1} "
             "{1:key has|keys have} digit {0} or less, and the last key whose "
             "digit is {0} goes to B[{1}].";
    case Message::radixKeepReversed:
      return "Placed from the first key to the last with end positions, this "
             "pass reverses keys of an equal digit.\n";
    // One pattern serves both directions of counting: {5} takes "down" or "up" from the two texts
    // below, and {4} must match it, one less or one more than {2}.
    case Message::stepPlaceDigit:
      return "j = {0}: key {1}, of digit {3}, goes to B[{2}], the position "
             "C[{3}] "
             "held; C[{3}] counts {5} to {4}.";
    case Message::radixCountsDown:
      return "down";
    case Message::radixCountsUp:
      return "up";
    // {2} is the pass before, {0} - 1, so the question makes sense from pass 2 on. The choice
    // about lower digits is the right one; in the example of 21, 12, 11, the tens digit alone
    // cannot tell 11 from 12.
    case Message::whyRadixQuestion:
      return "Pass {0} sorts by the {1} digit. Why must it keep keys of an "
             "equal {1} digit in the order pass {2} left them in?";
    case Message::whyRadixKeeps:
      return "pass {0} ordered them by their lower digits, which this pass "
             "cannot see";
    case Message::whyRadixFaster:
      return "a pass that keeps the order takes fewer steps";
    case Message::whyRadixWhole:
      return "it need not: each pass sorts the keys by their whole value";
    case Message::whyRadixLast:
      return "only the last pass must keep the order";
    case Message::whyRadixBecause:
      return "This pass counts and places each key by its {0} digit alone: "
             "after it, keys of an equal {0} digit must stand in the order of "
             "their lower digits, and only the order the passes before left "
             "them in says what that is. A pass that reversed them, as a "
             "forward walk with end positions does, would undo that order.";
    case Message::radixDigitLabel:
      return "digit";
    case Message::pageRadix:
      return "Radix sort";
    case Message::pagePass:
      return "Pass {0} of {1}: the {2} digit";
    case Message::pressEnter:
      return "Press Enter to close this window.";
  }
  // Reached by a key that matches no case. With this return the function has a result on every
  // path; running off its end would be undefined behaviour.
  return "";
}

}  // namespace

}  // namespace walkthrough
