// The Czech catalogue: a text for every message key, in UTF-8.
#include "walkthrough/words/catalogue.h"

namespace walkthrough {

namespace {

// Declared ahead of its body because kCzech takes its address. The unnamed namespaces of one file
// are the same namespace, so the definition further down is this very function.
const char* czechText(Message key);

// One (1), few (2 to 4) or many (0 and 5 up); ordinals as a number and a
// full stop, one form.
std::size_t czechPlural(std::int64_t n) {
  // The tests run in order, 1 first, then 2 to 4, then the rest: 1 gives 0, 3 gives 1, and 0, 5,
  // 22 or a negative number give 2. The result indexes the forms of a {N:a|b|c} placeholder, so it
  // has to stay below the 3 that kCzech states.
  return n == 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2;
}

// The number has no say in the form, so the parameter goes unnamed. The texts below use no {N#...}
// placeholder: ordinalNumber writes the full stop itself.
std::size_t czechOrdinal(std::int64_t) { return 0; }

}  // namespace

// The extern declaration in the header gives this constant external linkage; without it, a const
// at namespace scope would stay private to this file and rulesOf could not reach it. The values go
// by position, in the order of the LanguageRules fields. They are constants, so the table is
// filled before any code runs at start-up.
const LanguageRules kCzech = {"cs", czechText,    3,   czechPlural,
                              1,    czechOrdinal, 0x05};  // LANG_CZECH

namespace {

// Returns pointers to string literals, which live as long as the program, so no caller frees them.
// Adjacent literals are joined with nothing between them: each piece has to bring its own space or
// line break, or two words run together. A case is found by its key, so the order here need not be
// the enum's, and it is not: placementForward, for one, comes after whyName.
const char* czechText(Message key) {
  switch (key) {
    case Message::seed:
      return "Klíče vylosované tak, jak je losuje counting_sort_demo, se "
             "semínkem {0}.\n";
    // Argument 0 appears twice, once printed and once to choose the noun: 1 klíč, 3 klíče, 20
    // klíčů. It has to be passed as a number, since a text would take the last form whatever it
    // says. {1} is the largest value in range, one less than {2}: 0..5 for K = 6.
    case Message::title:
      return "Třídění počítáním: {0} {0:klíč|klíče|klíčů} v rozsahu 0..{1} "
             "(K = {2}).\n";
    // {0} is the last index of A, so n - 1, while outputText and copyText take n itself, because B
    // is filled from position 1: five keys are A[0..4] and B[1..5].
    case Message::keysText:
      return "Klíče k setřídění, A[0..{0}]:\n";
    case Message::keysPage:
      return "Klíče k setřídění, A[0..{0}].\n";
    case Message::clearing:
      return "Před počítáním se každý čítač v C vynuluje: zatím nenapočítal "
             "žádný klíč.\n";
    // renderText does not wrap lines, so the breaks of the longer texts are set by hand. After a
    // rewording they have to be set again, counting in letters rather than bytes, since accented
    // letters take two bytes in UTF-8.
    case Message::counting:
      return "Fáze 1, počítání: každý klíč přičte jedničku k čítači své "
             "hodnoty,\n"
             "takže C[v] bude počet klíčů rovných v. Žádné dva klíče se spolu\n"
             "neporovnávají.\n";
    // With the keys 1 0 1 2 the counts are C = 1 2 1 and the sums 1 3 4. C[1] = 3 says both that
    // three keys are at most 1 and that the last key 1 goes to B[3]; the two readings agree
    // because B counts from 1.
    case Message::sums:
      return "Fáze 2, prefixové součty: každý čítač přičte ten před sebou, "
             "takže\n"
             "C[v] bude počet klíčů menších nebo rovných v. To je pozice ve\n"
             "výstupním poli B, kam přijde poslední klíč s hodnotou v.\n";
    // Ends without a newline, because one of the two notes follows it, starting with a space and
    // ending the line. The claim of stability traced on 1 0 1 2: C[1] is 3, so the key from A[2]
    // goes to B[3], the counter drops to 2, and the key from A[0] goes to B[2], still ahead of its
    // equal.
    case Message::placement:
      return "Fáze 3, umisťování, od posledního klíče k prvnímu: klíč A[j] "
             "jde na\n"
             "pozici C[A[j]] v B a jeho čítač se sníží o jedničku pro další "
             "klíč téže\n"
             "hodnoty. Při průchodu pozpátku dostane pozdější ze dvou "
             "stejných\n"
             "klíčů vyšší pozici, takže stejné klíče si zachovají pořadí: "
             "třídění\n"
             "je stabilní.";
    // The quoted „z j“ is the row label that fromLabel gives; change one and the other has to
    // follow, or the note points to a row that the reader cannot find.
    case Message::placementTextNote:
      return " Každý řádek ukazuje tabulku čítačů po svém kroku.\n"
             "Pod B udává řádek „z j“ pozici v A, ze které klíč přišel: mezi\n"
             "stejnými klíči roste, a tím ukazuje, že jejich pořadí zůstalo "
             "zachováno.\n";
    case Message::placementPageNote:
      return " Pod každým klíčem v B udává „j=“ pozici v A, ze které přišel:\n"
             "mezi stejnými klíči roste, a tím ukazuje, že jejich pořadí "
             "zůstalo zachováno.\n";
    case Message::outputText:
      return "Výstupní pole B, pozice 1..{0} (pozice 0 se nikdy "
             "nepoužije):\n";
    // A sentence of its own, with a full stop, where outputText ends in a colon and leads into
    // what is printed below it.
    case Message::outputPage:
      return "Výstupní pole B obsahuje klíče na pozicích 1..{0}; pozice 0 se "
             "nikdy nepoužije.\n";
    case Message::copyText:
      return "Zkopírováním B[1..{0}] zpět do A vzniknou setříděné klíče:\n";
    case Message::copyPage:
      return "Zkopírováním B[1..{0}] zpět do A vzniknou setříděné klíče.\n";
    case Message::practice:
      return "Procvičování: před každým přičtením, prefixovým součtem a "
             "umístěním odpovězte celým číslem, co krok udělá; každou "
             "odpověď pak ověří skutečný krok třídění.\n";
    // Start positions add a fourth kind of question, so the list of what is asked differs from
    // that of practice; the rest of the two texts is the same and should stay so.
    case Message::practiceStarts:
      return "Procvičování: před každým přičtením, prefixovým součtem, "
             "počáteční pozicí a umístěním odpovězte celým číslem, co krok "
             "udělá; každou odpověď pak ověří skutečný krok třídění.\n";
    case Message::right:
      return "Správně.";
    case Message::notANumber:
      return "Odpovězte celým číslem.";
    case Message::score:
      return "{0} z {1} správně";
    // Arguments may stand in any order in a text. Here the name comes first: 3, 4 and "počítání"
    // give "počítání: 3 z 4".
    case Message::phaseScore:
      return "{2}: {0} z {1}";
    case Message::countingName:
      return "počítání";
    case Message::sumsName:
      return "prefixové součty";
    case Message::startsName:
      return "počáteční pozice";
    case Message::placementName:
      return "umisťování";
    // {0} and {2} carry no brackets here, unlike in stepCount, so the arguments have to bring the
    // whole names, such as A[0] and C[1].
    case Message::countQuestion:
      return "{0} je {1}. Jakou hodnotu bude mít {2}?";
    // {2} is an ordinal in the masculine, to go with klíč, so it belongs to the keyOrdinal texts.
    // It tells the same count as {1}: a counter that becomes 2 is met by "druhý" key.
    case Message::countBecause:
      return "{0} bude {1}: je to {2} klíč s hodnotou {3}.";
    case Message::sumQuestion:
      return "Jakou hodnotu bude mít {0}?";
    // The forms hold the verb along with the noun, because Czech changes both: 1 klíč má, 3 klíče
    // mají, 5 klíčů má. {1} is the sum of {3} and {4}: for C[2] with count 1 after C[1] = 3 it is
    // 4, and "4 klíče mají hodnotu nejvýše 2".
    case Message::sumBecause:
      return "{0} bude {1}: přičte {2} = {3} ke své hodnotě {4}, takže {1} "
             "{1:klíč má|klíče mají|klíčů má} hodnotu nejvýše {5}.";
    case Message::placeQuestion:
      return "Kam v B patří klíč {0}?";
    // Says the last free position, true of end positions, which count down. With start positions
    // the counter names the first free one, and placeStartBecause says so with the same five
    // arguments.
    case Message::placeBecause:
      return "Klíč {0} jde na {1}: {2} je {3}, poslední volná pozice pro klíč "
             "s hodnotou {4}.";
    // {1} is a valueOrdinal text, in the feminine, since it speaks of the digit and not of the
    // key.
    case Message::equalKeyName:
      return "{0} ({1} {0})";  // "1 (druhá 1)": druhá jednička
    case Message::rightMark:
      return "✓";
    case Message::wrongMark:
      return "✗";
    case Message::wrongAnswer:
      return "Špatně: odpověděli jste {0}.";
    case Message::shownAnswer:
      return "Ukázáno, bez hodnocení:";
    // The number stands after a colon, as a label's value, so no noun has to agree with it and a
    // plain {0} is enough. The comma and space at the start let it follow the score directly: "3 z
    // 5 správně, ukázáno: 1".
    case Message::shownCount:
      return ", ukázáno: {0}";
    case Message::skippedCount:
      return ", přeskočeno: {0}";
    case Message::whySumsQuestion:
      return "Prefixové součty jsou hotové. Co teď udává čítač C[v]?";
    // The choices here and below have no capital and no full stop, because choiceAnswer sets them
    // inside its own sentence: "Správná odpověď je 2, kolik klíčů má hodnotu nejvýše v."
    case Message::whySumsEqual:
      return "kolik klíčů má hodnotu právě v";
    case Message::whySumsAtMost:
      return "kolik klíčů má hodnotu nejvýše v";
    case Message::whySumsLess:
      return "kolik klíčů má hodnotu menší než v";
    case Message::whySumsIndex:
      return "kde v poli A stojí poslední klíč s hodnotou v";
    // {1} serves as a count and as a position in B. The last clause speaks of the last key with
    // value {0}, so it is true only for a value that some key has; the caller has to pick such a
    // one. For 1 0 1 2, value 1 gives C[1] = 3 and B[3].
    case Message::whySumsBecause:
      return "Každý čítač přičetl ten před sebou, takže C[{0}] = {1}: {1} "
             "{1:klíč má|klíče mají|klíčů má} hodnotu nejvýše {0} a poslední "
             "klíč s hodnotou {0} půjde na B[{1}].";
    case Message::whyBackwardQuestion:
      return "Proč umisťování postupuje od posledního klíče k prvnímu?";
    case Message::whyBackwardFaster:
      return "zabere méně kroků než průchod dopředu";
    case Message::whyBackwardLargest:
      return "poslední klíč je největší";
    case Message::whyBackwardStable:
      return "aby si stejné klíče zachovaly pořadí na koncových pozicích, "
             "které "
             "klesají";
    case Message::whyBackwardEmpty:
      return "při průchodu dopředu by pozice v B zůstaly prázdné";
    // The reversal it describes, on two keys 1 alone: C[1] is 2, so going forwards the key from
    // A[0] takes B[2], the counter drops to 1, and the key from A[1] takes B[1], ahead of the one
    // it followed.
    case Message::whyBackwardBecause:
      return "C[v] je nejvyšší dosud volná pozice pro hodnotu v a klesá, "
             "takže ze stejných klíčů jde nejvýš ten, který přijde na řadu "
             "první; při průchodu pozpátku je to ten pozdější. Dopředu by s "
             "týmiž koncovými pozicemi stejné klíče vyšly v obráceném pořadí; "
             "dopředu s počátečními pozicemi, které stoupají, si pořadí "
             "zachovají také.";
    case Message::whyWorkQuestion:
      return "Umisťování je hotové. Kolik čítačů a klíčů zapíše celé třídění "
             "pro n = {0} a K = {1}?";
    // The three wrong choices put a value beside a formula, as the right one does. For n = 4 and K
    // = 3 they show 12, 16 and 7, against 21 writes in fact.
    case Message::whyWorkProduct:
      return "n × K = {0}";
    case Message::whyWorkSquare:
      return "n² = {0}";
    case Message::whyWorkSum:
      return "n + K = {0}";
    case Message::choiceAnswer:
      return "Správná odpověď je {0}, {1}.";
    case Message::notAChoice:
      return "Odpovězte číslem jedné z možností, 1 až {0}.";
    case Message::choicePrompt:
      return "Vaše volba, 1 až {0}?";
    case Message::whyName:
      return "proč";
    // Like placement, it ends without a newline and needs a note after it.
    case Message::placementForward:
      return "Fáze 3, umisťování, tentokrát od prvního klíče k poslednímu: "
             "klíč A[j]\n"
             "jde na pozici C[A[j]] v B a jeho čítač se sníží o jedničku pro "
             "další klíč\n"
             "téže hodnoty. Při průchodu dopředu dostane dřívější ze dvou "
             "stejných\n"
             "klíčů vyšší pozici, takže stejné klíče vyjdou v obráceném "
             "pořadí:\n"
             "třídění už není stabilní.";
    // Says that j falls between equal keys, which holds for end positions only. After
    // placementForwardStart equal keys keep their order and j rises, so this note would contradict
    // the run.
    case Message::placementForwardTextNote:
      return " Každý řádek ukazuje tabulku čítačů po svém kroku.\n"
             "Pod B udává řádek „z j“ pozici v A, ze které klíč přišel: mezi\n"
             "stejnými klíči klesá, a tím ukazuje, že se jejich pořadí "
             "ztratilo.\n";
    case Message::placementForwardPageNote:
      return " Pod každým klíčem v B udává „j=“ pozici v A, ze které přišel:\n"
             "mezi stejnými klíči klesá, a tím ukazuje, že se jejich pořadí "
             "ztratilo.\n";
    // {0} is the key that came later in A and {1} the earlier one; swapped, the sentence would
    // describe a pair in order.
    case Message::orderLost:
      return "{0} se ocitne před {1}, který byl v A před ním: tady stejné "
             "klíče ztrácejí pořadí.";
    case Message::forwardWrapUp:
      return "Při umisťování od prvního klíče k poslednímu s koncovými "
             "pozicemi, které klesají, vyšly stejné klíče v obráceném pořadí; "
             "při umisťování od posledního k prvnímu, jak je umisťuje třídění "
             "počítáním, nebo dopředu s počátečními pozicemi, které stoupají, "
             "si každý zachová své pořadí.";
    // The order from the top down matters, because each counter reads the sum below it. From the
    // sums 1 3 4, C[2] becomes 3 + 1 = 4, C[1] becomes 1 + 1 = 2 and C[0] becomes 1. Going
    // upwards, C[2] would read the new C[1] and get 3, a position that belongs to a key 1.
    case Message::starts:
      return "Počáteční pozice, pro umisťování od prvního klíče k poslednímu: "
             "od\n"
             "C[K - 1] dolů po C[1] se každý čítač nastaví na ten pod sebou "
             "plus "
             "jedna,\n"
             "C[v] = C[v - 1] + 1, a C[0] bude 1. C[v - 1] je počet klíčů "
             "menších než v,\n"
             "takže C[v] je teď pozice v B, kam přijde první klíč s hodnotou "
             "v. "
             "Shora\n"
             "dolů čte každý čítač ten pod sebou, dokud ještě drží svůj "
             "součet.\n";
    case Message::startsLabel:
      return "začátek C[v]";
    // Traced on 1 0 1 2 with the starts 1 2 4: the key 1 from A[0] goes to B[2], the counter rises
    // to 3, and the key 1 from A[2] goes to B[3]. No newline at the end, as a note may follow.
    case Message::placementForwardStart:
      return "Fáze 3, umisťování, tentokrát od prvního klíče k poslednímu s\n"
             "počátečními pozicemi: klíč A[j] jde na pozici C[A[j]] v B a jeho "
             "čítač\n"
             "se zvýší o jedničku pro další klíč téže hodnoty. Při průchodu "
             "dopředu\n"
             "dostane dřívější ze dvou stejných klíčů nižší pozici, takže "
             "stejné\n"
             "klíče si zachovají pořadí: třídění zůstane stabilní.";
    // C[0] has no counter below it to read, so the value is fixed and the text needs no argument.
    case Message::stepStartsFirst:
      return "C[0] bude 1: klíč s hodnotou 0 začíná na B[1].";
    // {2} is {3} + 1, and {1} is {0} - 1: "C[2] bude C[1] + 1 = 4: 3 klíče jsou menší než 2". The
    // forms take in verb and adjective, which change with the number as well: 1 klíč je menší, 5
    // klíčů je menších. No smaller key takes the last form too.
    case Message::stepStartsAt:
      return "C[{0}] bude C[{1}] + 1 = {2}: {3} "
             "{3:klíč je menší|klíče jsou menší|klíčů je menších} než {0}, "
             "takže klíč s hodnotou {0} začíná na B[{2}].";
    // {2} is the counter before the step and {4} after it, so here {4} is {2} + 1, and in
    // stepPlace {2} - 1. Taken after the counter has moved, {2} would name a neighbouring
    // position.
    case Message::stepPlaceUp:
      return "j = {0}: klíč {1} jde na B[{2}], pozici udanou v C[{3}]; C[{3}] "
             "stoupne na {4}.";
    case Message::placeStartBecause:
      return "Klíč {0} jde na {1}: {2} je {3}, první volná pozice pro klíč "
             "s hodnotou {4}.";
    case Message::forwardStartWrapUp:
      return "Při umisťování od prvního klíče k poslednímu s počátečními "
             "pozicemi, které stoupají, si stejné klíče zachovaly pořadí, "
             "stejně jako při umisťování od posledního k prvnímu s koncovými "
             "pozicemi, které klesají.";
    case Message::overviewStarts:
      return "Počáteční pozice zaberou K = {0} {0:krok|kroky|kroků}: shora "
             "dolů se každý čítač\n"
             "nastaví na ten pod sebou plus jedna.\n";
    case Message::overviewPlaceForward:
      return "Umisťování zabere n = {0} {0:krok|kroky|kroků}: od prvního "
             "klíče k poslednímu jde každý\n"
             "klíč na pozici v B, kterou udává jeho čítač.\n";
    // After placement with start positions a counter has gone past its value's last key, so {1} is
    // {2} + 1. With 1 0 1 2, C[1] starts at 2 and rises twice: C[1] = 4, while 3 keys are at most
    // 1. wrapUpCounts is the counterpart for end positions.
    case Message::wrapUpCountsStarts:
      return "C[v] teď udává pozici hned za posledním klíčem s hodnotou v: "
             "umisťování\n"
             "zvýšilo každý čítač o jedničku za každý klíč jeho hodnoty.\n"
             "Tady C[{0}] = {1}: {2} {2:klíč má|klíče mají|klíčů má} hodnotu "
             "nejvýše {0}.\n";
    case Message::whyForwardQuestion:
      return "Které pozice zachovají pořadí stejných klíčů při umisťování od "
             "prvního klíče k poslednímu?";
    case Message::whyForwardEnd:
      return "koncové pozice z prefixových součtů, které klesají";
    case Message::whyForwardStart:
      return "počáteční pozice, počet menších klíčů plus jedna, které "
             "stoupají";
    case Message::whyForwardAny:
      return "obojí: průchod dopředu zachová pořadí z A";
    case Message::whyForwardNone:
      return "ani jedny: pořadí zachová jen průchod pozpátku";
    case Message::whyForwardBecause:
      return "Při průchodu dopředu přijde ze dvou stejných klíčů na řadu "
             "nejdřív ten dřívější. Počáteční pozice mu dá nejnižší pozici "
             "jeho hodnoty a stoupá, takže pozdější klíč přijde za něj; "
             "koncová pozice mu dá nejvyšší a klesá, takže pozdější klíč "
             "přijde před něj.";
    // The words end and start are what the user types, so they stay untranslated, as cs and en do
    // in langTakes.
    case Message::forwardTakes:
      return "--forward očekává end nebo start, ne {0}";
    case Message::pagePlacement:
      return "Umisťovat";
    case Message::pagePlaceBackward:
      return "odzadu";
    case Message::pagePlaceForwardEnd:
      return "odpředu, konce";
    case Message::pagePlaceForwardStart:
      return "odpředu, začátky";
    case Message::pageCodeStartsLoop:
      return "pro v = K − 1 až 0 sestupně (C[0]: 1):";
    case Message::pagePhasesStarts:
      return "Počáteční pozice";
    case Message::pageBarStarts:
      return "začátky";
    // Ends in a comma and a space, because wrapUpCost sets it before the placement part.
    // whyWorkStartsPart goes after the sums in its sentence and so begins with them instead.
    // Either way, the sentence reads on without a gap when there are no start positions to name.
    case Message::wrapUpStartsPart:
      return "počáteční pozice K = {0}, ";
    // {4} counts comparisons and moves together, twice {0}: n = 4 gives 4 * 2 = 8, so 16, against
    // 4 * 4 + 2 * 100 - 1 = 215 writes with K = 100. Only this one of the three comparisons prints
    // {3}; renderText ignores an argument that a text does not name, so the same list can fill
    // them all.
    case Message::wrapUpCompareLargeK:
      return "Třídění slučováním porovná asi n log2 n = {0}krát a stejněkrát "
             "přesune klíč\n"
             "pro n = {1}: celkem {4}, mnohem méně než těchto {2} zápisů. S "
             "K = {3}, velkým\n"
             "proti n, jde většina práce na čítače, které žádný klíč "
             "nepotřebuje: tady je\n"
             "třídění počítáním špatná volba.\n";
    case Message::wrapUpCompareFewer:
      return "Třídění slučováním porovná asi n log2 n = {0}krát a stejněkrát "
             "přesune klíč\n"
             "pro n = {1}: celkem {4}, více než těchto {2} zápisů, a s více "
             "klíči tím víc.\n";
    // Begins with a space because it is set straight after a noun, in the place of overviewLead's
    // {2}.
    case Message::pageStepsPart:
      return " (zde kroky 2 až {0})";
    // The formula is {1} and the value {0}, the reverse of their order on the line.
    case Message::whyWorkLinear:
      return "{1} = {0}";
    // The parts add up to {2}: clearing K, counting n, sums K - 1, placement 2n, since each key
    // placed also changes a counter, and copying n. For n = 4 and K = 3 that is 3 + 4 + 2 + 8 + 4
    // = 21, or 4n + 2K - 1; start positions add K more, 24. {4} brings its own comma, so nothing
    // may be put between {1} and it.
    case Message::whyWorkBecause:
      return "Nulování zapíše všech {3} čítačů, počítání {0}, součty {1}{4}, "
             "umisťování {6}, po čítači a klíči, a kopírování {0}: celkem {2}, "
             "{5}, a žádné dva klíče se neporovnaly.";
    case Message::whyWorkStartsPart:
      return ", počáteční pozice {0}";
    // Speaks of "that work", so it makes sense only after whyWorkQuestion.
    case Message::whyGrowthQuestion:
      return "A jak ta práce roste, když rostou n a K?";
    case Message::whyGrowthSum:
      return "jako n + K";
    case Message::whyGrowthProduct:
      return "jako n × K";
    case Message::whyGrowthSquare:
      return "jako n²";
    case Message::whyGrowthLog:
      return "jako n log2 n, jako třídění porovnáváním";
    // In numbers: doubling both n = 4 and K = 3 takes the writes from 21 to 43, about twice as
    // many, while n × K would go from 12 to 48, four times.
    case Message::whyGrowthBecause:
      return "Každá fáze projde jednou n klíčů nebo K čítačů, takže práce je "
             "několikrát n plus několikrát K: roste jako n + K, O(n + K). "
             "Klíče neporovnává, takže ji nesvazuje n log2 n tříděných "
             "porovnáváním; velké K ji ale stojí hodně, ať je n jakékoli.";
    // True where merge sort comes out below {2}: n = 4 and K = 4 give 16 against 4 * 4 + 2 * 4 - 1
    // = 23. At n = 16 and K = 16 it is 128 against 95, which is the case of wrapUpCompareFewer.
    case Message::wrapUpCompareFewKeys:
      return "Třídění slučováním porovná asi n log2 n = {0}krát a stejněkrát "
             "přesune klíč\n"
             "pro n = {1}: celkem {4}, méně než těchto {2} zápisů; s více "
             "klíči "
             "při stejném K\n"
             "poroste n log2 n rychleji.\n";
    case Message::pageNotToUse:
      return "Kdy ho nepoužít ▸";
    // The case of answering 1 each time: C[1] already holds {1} = 1, so the second key 1 makes it
    // {2} = 2.
    case Message::mistakeCountFromNothing:
      return "To je počítání od nuly: C[{0}] už mělo {1}, takže se zvýší na "
             "{2}.";
    case Message::mistakeSumCountAlone:
      return "To je jen C[{0}]: součet k němu přičte C[{1}] = {2}, takže bude "
             "{3}.";
    // The numbering differs from mistakeSumCountAlone: {0} is the counter after the one asked
    // about, {4} is the one asked about, and {1} the one before it. Mixing up {0} and {4} would
    // still read well and be wrong.
    case Message::mistakeSumNextCounter:
      return "To přičítá C[{0}], čítač za ním: C[{4}] přičte ten před sebou, "
             "C[{1}] = {2}, a bude {3}.";
    case Message::mistakePlaceZeroBased:
      return "To je C[{0}] - 1: B tu počítá od 1, takže pozice je přímo "
             "C[{0}] = {1}.";
    case Message::mistakePlaceOneAbove:
      return "To je C[{0}] + 1: čítač udává pozici přímo, C[{0}] = {1}.";
    // With 1 0 1 2 the last key 1 belongs on B[3], and the answer 2 counts just the keys 1. {2} is
    // then the one smaller key: "i 1 menší klíč". With no smaller key the two positions are the
    // same and there is no such mistake to name.
    case Message::mistakePlaceAtCount:
      return "To počítá jen klíče s hodnotou {0}: prefixový součet počítá i "
             "{2} {2:menší klíč|menší klíče|menších klíčů}, takže pozice je "
             "C[{0}] = {1}.";
    // Says that the counter was moved, not in which direction, so the sentence holds for counters
    // that fall and for those that rise.
    case Message::mistakePlaceNoCountDown:
      return "Tam šel předchozí klíč s hodnotou {0}: jeho umístění posunulo "
             "C[{0}], takže tento jde na B[{1}].";
    // With two keys 1 and C[1] = 2, the second one goes to B[2] when placed first from the end,
    // but to B[1] in a forward run with end positions. With one key of a value, both runs agree.
    case Message::mistakePlaceForwardEnd:
      return "Tam by ho dal průchod od prvního klíče k poslednímu: při "
             "průchodu "
             "od posledního jde tento klíč s hodnotou {0} na B[{1}], nad "
             "stejné "
             "klíče, které jsou v A před ním.";
    // The names are in lower case with no full stop, since mistakesMost sets them after its colon
    // and closes the sentence. They say v instead of a number, because one name stands for
    // mistakes made at different steps.
    case Message::nameCountFromNothing:
      return "počítání od nuly";
    case Message::nameSumCountAlone:
      return "součet jen z počtu";
    case Message::nameSumNextCounter:
      return "součet s čítačem za ním";
    case Message::namePlaceZeroBased:
      return "C[v] - 1, jako by B začínalo 0";
    case Message::namePlaceOneAbove:
      return "C[v] + 1";
    case Message::namePlaceAtCount:
      return "počet místo součtu";
    case Message::namePlaceNoCountDown:
      return "bez snižování čítače";
    case Message::namePlaceForwardEnd:
      return "umístění jako při průchodu dopředu";
    case Message::mistakesMost:
      return "Nejčastější chyby: {0}.";
    // The counter is set even though no key will use it. With the keys 0 2 the sums are 1 1 2, so
    // C[1] and C[2] both become 2: B[2] belongs to value 2, and this text keeps the reader from
    // expecting a key 1 there.
    case Message::stepStartsNone:
      return "C[{0}] bude C[{1}] + 1 = {2}: žádný klíč nemá hodnotu {0}, "
             "takže pro ni na B[{2}] žádný nezačíná.";
    // Masculine nominative, to agree with klíč. The ten stand one after the other in the enum, so
    // a new one would go between the tenth and valueOrdinal1.
    case Message::keyOrdinal1:
      return "první";
    case Message::keyOrdinal2:
      return "druhý";
    case Message::keyOrdinal3:
      return "třetí";
    case Message::keyOrdinal4:
      return "čtvrtý";
    case Message::keyOrdinal5:
      return "pátý";
    case Message::keyOrdinal6:
      return "šestý";
    case Message::keyOrdinal7:
      return "sedmý";
    case Message::keyOrdinal8:
      return "osmý";
    case Message::keyOrdinal9:
      return "devátý";
    case Message::keyOrdinal10:
      return "desátý";
    // Feminine, for a digit as in "druhá 1". The first and the third are the same word in both
    // genders, so a mix-up with keyOrdinal shows only at others, such as druhý and druhá.
    case Message::valueOrdinal1:
      return "první";
    case Message::valueOrdinal2:
      return "druhá";
    case Message::valueOrdinal3:
      return "třetí";
    case Message::valueOrdinal4:
      return "čtvrtá";
    case Message::valueOrdinal5:
      return "pátá";
    case Message::valueOrdinal6:
      return "šestá";
    case Message::valueOrdinal7:
      return "sedmá";
    case Message::valueOrdinal8:
      return "osmá";
    case Message::valueOrdinal9:
      return "devátá";
    case Message::valueOrdinal10:
      return "desátá";
    // In Czech a full stop after a number makes it an ordinal, with no ending to choose, so "11."
    // goes with both the key and the value.
    case Message::ordinalNumber:
      return "{0}.";
    case Message::positionJLabel:
      return "pozice j";
    case Message::keyLabel:
      return "klíč A[j]";
    case Message::valueLabel:
      return "hodnota v";
    case Message::countLabel:
      return "počet C[v]";
    case Message::sumLabel:
      return "součet C[v]";
    case Message::positionPLabel:
      return "pozice p";
    case Message::placedLabel:
      return "B[p]";
    // Quoted word for word in the two notes for the text, placementTextNote and
    // placementForwardTextNote.
    case Message::fromLabel:
      return "z j";
    case Message::sortedLabel:
      return "setříděné A";
    case Message::counterLabel:
      return "C[v]";
    // Followed by placedWhere in the same label, which brings the space: "klíč 2 -> B[4]". The
    // word klíč is four letters but six bytes, so a table that lines up by std::string::size would
    // shift its columns.
    case Message::placedKey:
      return "klíč {0}";
    case Message::placedWhere:
      return " -> B[{0}]";
    case Message::stepStart:
      return "{0} {0:klíč|klíče|klíčů} k setřídění, A[{1}], s K = {2}.";
    // For K = 1, where stepClearAll would name a range from C[0] to C[0].
    case Message::stepClearOne:
      return "C[0] se nastaví na {0}.";
    case Message::stepClearAll:
      return "Každý čítač v C, C[0] až C[{0}], se nastaví na {1}.";
    case Message::stepCount:
      return "A[{0}] je {1}, takže C[{2}] vzroste na {3}.";
    // Says that no key is so small, since stepSum would print "0 klíčů má" here. The 0 is fixed,
    // so the text takes just the two indices.
    case Message::stepSumNone:
      return "C[{0}] se zvětší o C[{1}] na 0: žádný klíč nemá hodnotu nejvýše "
             "{0}.";
    case Message::stepSum:
      return "C[{0}] se zvětší o C[{1}] na {2}: {2} "
             "{2:klíč má|klíče mají|klíčů má} hodnotu nejvýše {0}.";
    case Message::stepPlace:
      return "j = {0}: klíč {1} jde na B[{2}], pozici udanou v C[{3}]; C[{3}] "
             "klesne na {4}.";
    // {1} is {0} + 1, because B is filled from position 1 and A from 0: B[1] goes to A[0].
    case Message::stepCopy:
      return "Do A[{0}] se zkopíruje B[{1}], klíč {2}.";
    case Message::stepCopyLast:
      return "Do A[{0}] se zkopíruje B[{1}], klíč {2}: klíče jsou setříděné.";
    // The messages about input here and below have no capital and no full stop, because they are
    // set into others: seeHelp puts "(viz --help)" after one, and pageCannotTrace sets one after a
    // colon and adds the full stop.
    case Message::optionTwice:
      return "volba {0} je zadána dvakrát: zadejte ji jednou";
    case Message::seedWithKeys:
      return "--seed losuje klíče: vynechte tuto volbu, nebo klíče";
    case Message::unknownOption:
      return "neznámá volba {0}";
    case Message::optionNeedsValue:
      return "volba {0} potřebuje hodnotu";
    case Message::htmlNeedsFile:
      return "--html potřebuje název souboru";
    // The limit is part of the text, here and again in usage, so a change of the range of seeds
    // has to be made in both.
    case Message::seedTakes:
      return "--seed očekává celé číslo od 0 do 4294967295, ne {0}";
    case Message::langTakes:
      return "--lang očekává cs nebo en, ne {0}";
    // The noun agrees with the limit {0}, not with the number given, {1}: "nejvýše 100 klíčů, ne
    // 101".
    case Message::tooManyKeys:
      return "nejvýše {0} {0:klíč|klíče|klíčů}, ne {1}";
    case Message::keyTooLarge:
      return "klíč {0} se nevejde do 32 bitů";
    case Message::keyNotInteger:
      return "klíč {0} není celé číslo v desítkovém zápisu";
    case Message::rangeTakes:
      return "{0} očekává celé číslo od 1 do {1}, ne {2}";
    case Message::keyNegative:
      return "klíč {0} je záporný: klíče jsou celá čísla od 0";
    // {2} is K - 1 and {3} is the key + 1, the smallest K that takes it: key 7 with K = 5 is told
    // that 0..4 fit and that K = 8 would do.
    case Message::keyAboveK:
      return "klíč {0} je pro K = {1} příliš velký, K = {1} pojme klíče "
             "0..{2}: pojme ho K = {3} nebo větší a prázdné K znamená největší "
             "klíč + 1";
    case Message::keyAboveRange:
      return "klíč {0} je pro --range {1} příliš velký, --range {1} pojme "
             "klíče 0..{2}: pojme ho --range {3} nebo větší a bez --range je K "
             "největší klíč + 1";
    case Message::keyAboveLargest:
      return "klíč {0} je příliš velký: K je nejvýše {1}, a klíče tedy "
             "nejvýše {2}";
    // Uses {1} and {2} but not {0}, while stillShownCount uses {0} and {2}: the numbering leaves
    // room for one list of arguments to fill either text.
    case Message::stillShownKeys:
      return "Obrázek stále ukazuje naposledy setříděné klíče: {1} (K = {2}).";
    case Message::stillShownCount:
      return "Obrázek stále ukazuje {0} naposledy "
             "{0:setříděný klíč|setříděné klíče|setříděných klíčů} (K = {2}).";
    // The steps add up as one for clearing, n for counting, K - 1 for the sums, n for placement
    // and n for copying: 3n + K, so 30 for n = 8 and K = 6. Start positions take K more. {2}
    // follows the noun with no space, so an argument that is not empty has to bring one.
    case Message::overviewLead:
      return "Odtud zabere třídění {1} = {0} {0:krok|kroky|kroků}{2}: jeden na "
             "vynulování C, pak:\n";
    case Message::overviewCount:
      return "Počítání zabere n = {0} {0:krok|kroky|kroků}: každý klíč zvýší "
             "čítač své hodnoty o 1.\n";
    case Message::overviewSums:
      return "Prefixové součty zaberou K - 1 = {0} {0:krok|kroky|kroků}: každý "
             "čítač přičte předchozí.\n";
    // With a single counter there is nothing before it to add, so the number of steps is written
    // out with its noun.
    case Message::overviewSumsNone:
      return "Prefixové součty zaberou K - 1 = 0 kroků: C má jediný čítač.\n";
    case Message::overviewPlace:
      return "Umisťování zabere n = {0} {0:krok|kroky|kroků}: od posledního "
             "klíče k prvnímu jde každý\n"
             "klíč na pozici v B, kterou udává jeho čítač.\n";
    case Message::overviewCopy:
      return "Kopírování B zpět do A zabere n = {0} {0:krok|kroky|kroků}.\n";
    // Holds for end positions counted down: the sum less the keys of that value leaves the smaller
    // ones. With 1 0 1 2, C[1] goes from 3 to 1, the one key 0.
    case Message::wrapUpCounts:
      return "C[v] teď udává počet klíčů menších než v, protože umisťování "
             "snížilo každý\n"
             "čítač o jedničku za každý klíč jeho hodnoty: tady C[{0}] = "
             "{1}.\n";
    // {5} and {7} are formulas as text, {0} and {6} their values, such as 15 steps and 21 writes
    // for n = 4 and K = 3. {8} and {9} are optional parts that bring their own spaces. {4} is n +
    // 1, as B has an unused position 0. The nouns after "s K" are in the instrumental, where the
    // plural has one shape, but the three forms are still written, as czechPlural numbers them.
    case Message::wrapUpCost:
      return "Třídění zabralo {5} = {0} {0:krok|kroky|kroků}{9} a zapsalo "
             "{7} = {6}\n"
             "čítačů a klíčů: nulování K = {3}, počítání n = {1}, součty "
             "K - 1 = {2}, {8}umisťování\n"
             "2n = {10}, kopírování n = {1}. Každá fáze projde jednou klíče "
             "nebo "
             "čítače a nic\n"
             "neporovná: vše roste jako O(n + K), s K = {3} "
             "{3:čítačem|čítači|čítači} a n + 1 = {4}\n"
             "{4:pozicí|pozicemi|pozicemi} v B.\n";
    case Message::typeAKey:
      return "zadejte aspoň jeden klíč";
    case Message::oneK:
      return "K je jedno celé číslo, ne {0}";
    case Message::practiceNotInPage:
      return "--practice se ptá zde, ne na stránce: vynechte --html";
    // {2} is {1} + 1: keys drawn from 0..19 need a range of 20.
    case Message::rangeTooSmall:
      return "--range {0} je příliš malý pro vylosované klíče, které leží "
             "v 0..{1}: zadejte klíče nebo rozsah {2} či větší";
    case Message::cannotWrite:
      return "nelze zapsat {0}: {1}";
    // Fits as the reason {1} of cannotWrite, hence no capital and no full stop.
    case Message::notRegularFile:
      return "není to obyčejný soubor, a tak zůstává, jak je";
    case Message::cannotWriteOutput:
      return "nelze zapisovat na standardní výstup";
    case Message::cannotReadAnswers:
      return "nelze číst odpovědi ze standardního vstupu";
    case Message::seeHelp:
      return "{0} (viz --help)";
    // The options and the values end, start, cs and en are typed as they stand, so only their
    // descriptions are translated. The limits, 100 keys, K up to 100 or 1000 and the 20 drawn
    // keys, are written out here and do not follow a change in the program. Descriptions line up
    // at the 18th column, counted in letters.
    case Message::usage:
      return "Použití: counting_sort_walkthrough [--range K] [--seed S] "
             "[--html SOUBOR]\n"
             "                                   [--practice] "
             "[--forward[=start]] "
             "[--lang L]\n"
             "                                   [--radix] [--version] "
             "[KLÍČ ...]\n"
             "\n"
             "Ukazuje třídění počítáním při práci na několika klíčích: "
             "tabulku\n"
             "čítačů po počítání, po prefixových součtech a po každém "
             "umístění.\n"
             "\n"
             "  KLÍČ ...       klíče k setřídění, celá čísla v 0..K-1, nejvýše "
             "100;\n"
             "                 bez klíčů se vylosuje 20 klíčů tak, jak je "
             "losuje\n"
             "                 counting_sort_demo\n"
             "  --range K      rozsah klíčů K, 1 až 100; výchozí je největší "
             "klíč + 1,\n"
             "                 u vylosovaných klíčů 20\n"
             "  --seed S       semínko pro losování klíčů, 0 až 4294967295; "
             "výchozí je\n"
             "                 aktuální čas v sekundách, jako u "
             "counting_sort_demo\n"
             "  --html SOUBOR  místo textu zapíše stránku, která krokuje "
             "třídění\n"
             "                 v prohlížeči; nepotřebuje nic než ten soubor;\n"
             "                 existující soubor nahradí a ponechá mu práva,\n"
             "                 cokoli jiného (složku, zařízení) nechá, jak je\n"
             "  --practice     před každým přičtením, prefixovým součtem a "
             "umístěním\n"
             "                 se zeptá, co krok udělá; odpovědi jsou celá "
             "čísla na\n"
             "                 standardním vstupu, nebo ? pro ukázání kroku "
             "bez\n"
             "                 hodnocení; na několik otázek proč se odpovídá "
             "číslem\n"
             "                 možnosti; skóre přijde na konci (nebo na konci "
             "vstupu)\n"
             "  --forward      umisťuje klíče od prvního k poslednímu, ne od "
             "posledního\n"
             "                 k prvnímu, aby bylo vidět, co se tím pokazí: "
             "stejné klíče\n"
             "                 skončí v obráceném pořadí\n"
             "  --forward=start\n"
             "                 umisťuje je od prvního k poslednímu s "
             "počátečními pozicemi,\n"
             "                 které stoupají, a tím zachová pořadí stejných "
             "klíčů\n"
             "  --radix        číslicové třídění: klíče nejvýš o třech "
             "číslicích, 0..999\n"
             "                 (--range K až 1000), třídí se podle číslice "
             "jednotek, pak\n"
             "                 desítek, pak stovek, každý průchod je třídění "
             "počítáním\n"
             "                 s K = 10, které musí zachovat pořadí klíčů se "
             "stejnou\n"
             "                 číslicí; s --forward mohou klíče skončit "
             "nesetříděné\n"
             "  --lang L       jazyk: cs (čeština) nebo en (angličtina); "
             "výchozí je\n"
             "                 čeština, když ji žádá LC_ALL, LC_MESSAGES nebo "
             "LANG\n"
             "                 (ve Windows také když je čeština jazykem "
             "systému),\n"
             "                 jinak angličtina\n"
             "  -h, --help     vypíše tuto nápovědu a skončí\n"
             "  --version      vypíše název a verzi programu a skončí\n"
             "\n"
             "Na terminálu se umisťovaný klíč a jeho čítač zvýrazní, pokud "
             "není\n"
             "nastavena proměnná NO_COLOR.\n";
    case Message::pageTitle:
      return "Třídění počítáním krok za krokem";
    case Message::pageLanguage:
      return "Jazyk";
    case Message::pageKeysLabel:
      return "Klíče oddělené mezerami nebo čárkami";
    case Message::pageRangeLabel:
      return "K (prázdné: největší klíč + 1)";
    case Message::pageSortKeys:
      return "Setřídit tyto klíče";
    // The number is fixed in the text, so the noun's form is too; pageNewRandomKeys says the same
    // 20, and both have to match how many keys are drawn.
    case Message::pageRandomKeys:
      return "20 náhodných klíčů";
    case Message::pageSteps:
      return "Kroky";
    case Message::pageRestart:
      return "↺ Znovu";
    // Says in words what the button shows with a sign; the Previous, Play, Pause and Next labels
    // pair up in the same way, so a reworded button needs its label reworded too.
    case Message::pageRestartLabel:
      return "Znovu od kroku 1";
    case Message::pagePrevious:
      return "◀ Předchozí";
    case Message::pagePreviousLabel:
      return "Předchozí krok";
    case Message::pagePlay:
      return "▶ Přehrát";
    case Message::pagePlayLabel:
      return "Přehrát";
    case Message::pagePause:
      return "‖ Pozastavit";
    case Message::pagePauseLabel:
      return "Pozastavit";
    case Message::pagePractice:
      return "Procvičování";
    case Message::pageCodeUpJ:
      return "pro j = 0 až n − 1:";
    case Message::pageNext:
      return "Další ▶";
    case Message::pageNextLabel:
      return "Další krok";
    case Message::pageSpeed:
      return "Rychlost";
    case Message::pageSlow:
      // The seconds are mere words here and in the next three, with the decimal comma of Czech.
      // Changing them changes no speed, so they have to be kept equal to the pace the page really
      // uses.
      return "pomalu, 2,4 s na krok";
    case Message::pageNormal:
      return "normálně, 1,2 s na krok";
    case Message::pageFast:
      return "rychle, 0,5 s na krok";
    case Message::pageFastest:
      return "nejrychleji, 0,15 s na krok";
    case Message::pageGoToStep:
      return "Přejít na krok";
    // Names keys and what they do, so it has to change together with the page's handling of them.
    case Message::pageKeysHelp:
      return "Klávesy: ← → (i Page Up, Page Down) krok, mezerník "
             "přehrát/pozastavit, Home a End začátek a konec, B zatemnit; "
             "Escape návrat sem z pole; při procvičování ? ukáže krok.";
    case Message::pageTapHelp:
      return "Klepněte na Další nebo Předchozí dole na obrazovce, nebo "
             "posuvníkem přejděte na libovolný krok.";
    case Message::pageChangeKeys:
      return "Změnit klíče";
    case Message::pagePresent:
      return "Promítat";
    case Message::pageWhy:
      return "Proč a legenda";
    case Message::pageMenu:
      return "Nabídka";
    case Message::pageStartKeys:
      return "Začněte klávesou → nebo tlačítkem Přehrát.";
    case Message::pageStartTap:
      return "Začněte klepnutím na Další nebo Přehrát.";
    case Message::pageAnswer:
      return "Odpovědět";
    case Message::pageShowMe:
      return "Ukázat";
    case Message::pageAgain:
      return "Zkusit tyto klíče znovu";
    case Message::pageNewRandomKeys:
      return "20 nových náhodných klíčů";
    // The phase's name stays in quotation marks in the nominative, as countingName and the others
    // give it; without them, Czech would need it in another case.
    case Message::pageAgainMissed:
      return "Znovu, jen otázky z fáze „{0}“";
    case Message::pageArrays:
      return "Pole";
    case Message::pageNameA:
      return "klíče";
    case Message::pageNameC:
      return "tabulka čítačů";
    case Message::pageNameB:
      return "výstupní pole";
    case Message::pageVariables:
      return "Proměnné";
    case Message::pageCode:
      return "Krok v kódu";
    case Message::pageCodeClear:
      return "clearCounts:  C[v] = 0 pro každé v";
    case Message::pageCodeUpI:
      return "pro i = 0 až n − 1:";
    // Starts from 1 because C[0] has no counter before it to add. The page's code lines write a
    // true minus sign, where the texts shared with the console write a hyphen.
    case Message::pageCodeUpV:
      return "pro v = 1 až K − 1:";
    case Message::pageCodeDownJ:
      return "pro j = n − 1 až 0, sestupně:";
    case Message::pageLegend:
      return "Jak to číst";
    case Message::pageLegendSrc:
      return "co krok čte";
    case Message::pageLegendCtr:
      return "čítač, který krok mění";
    case Message::pageLegendDst:
      return "kam klíč přijde";
    case Message::pageLegendEqual:
      return "stejné klíče, očíslované podle pořadí v A";
    // A[5] is a fixed example and not filled from the keys on show, which may be fewer than six.
    case Message::pageLegendOrigin:
      return "pod B: klíč přišel z A[5]";
    case Message::pageLegendUnused:
      return "B[0] se nikdy nepoužije: B se čísluje od 1";
    case Message::pageLegendOld:
      return "kopírování zpět: klíč v A, který ještě nebyl přepsán";
    case Message::pagePhasesKeys:
      return "Před tříděním";
    case Message::pagePhasesClear:
      return "Nulování C";
    case Message::pagePhasesCopy:
      return "Nakonec zpět do A";
    case Message::pageBarSum:
      return "součty";
    case Message::pageBarCopy:
      return "kopírování";
    case Message::pagePhaseFrom:
      return "{0}, od kroku {1}";
    // The noun stands before the number, so it needs no plural form, which a plain {N} could not
    // choose.
    case Message::pageCounter:
      return "Krok {0} z {1}";
    case Message::pageEmpty:
      return "prázdné";
    case Message::pageOld:
      return "staré, ještě nepřepsané";
    case Message::pageUnused:
      return "B[0], nikdy se nepoužije";
    case Message::pageCannotTrace:
      return "Zadané klíče nelze projít krok za krokem: {0}.";
    case Message::pageFailed:
      return "Tyto klíče se nepodařilo projít krok za krokem: modul "
             "WebAssembly selhal ({0}).";
    // This and the next three are reasons that can be set into pageNothing after its colon, so
    // they too go without a capital and a full stop.
    case Message::pageWithoutModule:
      return "tato stránka byla sestavena bez svého modulu WebAssembly";
    case Message::pageNoWebAssembly:
      return "tento prohlížeč nespouští WebAssembly";
    case Message::pageWouldNotRun:
      return "tento prohlížeč nespustil modul WebAssembly stránky ({0})";
    case Message::pageModuleFailed:
      return "modul WebAssembly stránky selhal ({0})";
    case Message::pageNothing:
      return "Není co ukázat: {0}.";
    // With 1 and countingName it reads "Fáze 1: počítání"; the name keeps its small letter, as is
    // right after a colon in Czech.
    case Message::pagePhaseNumbered:
      return "Fáze {0}: {1}";
    case Message::radixTitle:
      return "Číslicové třídění (radix sort): {0} {0:klíč|klíče|klíčů} "
             "v rozsahu 0..{1}, {2} {2:průchod|průchody|průchodů} od nejnižší "
             "číslice, každý z nich třídění počítáním podle jedné desítkové "
             "číslice (K = 10).\n";
    // Counting, valueLabel and others say hodnota, the value, so this sentence tells the reader to
    // take the word as the pass's digit. It ends in a space and no newline, because one of the
    // radixKeep texts completes the line.
    case Message::radixPass:
      return "Průchod {0} z {1}, podle číslice {2}: každý klíč se počítá "
             "a umisťuje jen podle své číslice {2}, v kódu d(A[j]), takže C[v] "
             "počítá klíče s číslicí {2} rovnou v a slovo hodnota níže "
             "znamená tuto číslici. ";
    case Message::radixAfterPass:
      return "Po průchodu {0} podle číslice {1} je v A: {2}\n";
    // The forms here are in the case that "po" asks for: po 1 průchodu, po 3 průchodech. The
    // writes add up over the passes: 8 keys take 4 * 8 + 2 * 10 - 1 = 51 in each, so 153 in three,
    // with end positions.
    case Message::radixSorted:
      return "Po {0} {0:průchodu|průchodech|průchodech} jsou klíče setříděné: "
             "{1}. Každý průchod byl stabilní třídění počítáním podle jedné "
             "číslice, takže klíče se stejnou číslicí si zachovaly pořadí "
             "podle nižších číslic, které vytvořily předchozí průchody. Práce "
             "byla {0}× práce třídění počítáním s K = 10: {2} zápisů do polí, "
             "roste jako n + K na každou číslici.\n";
    // Brings neither a space nor a newline at its end, and radixLost none at its start, so
    // whatever joins the two has to put one between them.
    case Message::radixNotSorted:
      return "Klíče nejsou setříděné: {0} stojí před {1}.";
    // {5} is the pass before {2}. Keys 12 and 11, placed forwards from end positions: the ones
    // pass leaves 11 12, then both have the tens digit 1 and C[1] = 2, so 11 takes B[2] and 12
    // takes B[1]. That gives {0} = 12 and {1} = 11, with the shared digit {4} = 1.
    case Message::radixLost:
      return "Průchod {2} podle "
             "číslice {3} dal {0} před {1}: oba mají tuto číslici {4} a "
             "průchod {5} nechal {1} před {0}, jak chtějí jejich nižší "
             "číslice. Při umisťování od prvního klíče k poslednímu "
             "s koncovými pozicemi průchod obrátí klíče se stejnou číslicí "
             "a pořadí, které vytvořily předchozí průchody, se ztratí.\n";
    // In the genitive, since it follows the word číslice, in whatever case that word itself
    // stands: podle číslice jednotek, s číslicí jednotek. The step bar needs the nominative and
    // has pageBarOnes for it.
    case Message::radixDigitOnes:
      return "jednotek";
    case Message::radixDigitTens:
      return "desítek";
    case Message::radixDigitHundreds:
      return "stovek";
    case Message::radixStepStart:
      return "{0} {0:klíč|klíče|klíčů} k číslicovému setřídění, A[{1}]: {2} "
             "{2:průchod|průchody|průchodů}, každý třídění počítáním podle "
             "jedné číslice, K = 10.";
    // Ends in a colon and a space, to be set in front of another sentence.
    case Message::radixStepPass:
      return "Průchod {0} z {1}, podle číslice {2}: ";
    case Message::radixStepCopyPass:
      return "Do A[{0}] se zkopíruje B[{1}], klíč {2}: po průchodu {3} podle "
             "číslice {4} je v A {5}.";
    // The key and its counter part ways in a radix pass: 47 has the ones digit 7, so {1} is 47,
    // {4} "jednotek" and {2} 7: "A[0] je 47 s číslicí jednotek 7, takže C[7] vzroste na 1."
    case Message::stepCountDigit:
      return "A[{0}] je {1} s číslicí {4} {2}, takže C[{2}] vzroste na {3}.";
    case Message::countBecauseDigit:
      return "{0} bude {1}: je to {2} klíč s číslicí {3}.";
    case Message::placeBecauseDigit:
      return "Klíč {0} jde na {1}: {2} je {3}, poslední volná pozice pro klíč "
             "s číslicí {4}.";
    case Message::placeStartBecauseDigit:
      return "Klíč {0} jde na {1}: {2} je {3}, první volná pozice pro klíč "
             "s číslicí {4}.";
    case Message::orderLostDigit:
      return "{0} se ocitne před {1}, který byl v A před ním: tady klíče se "
             "stejnou číslicí ztrácejí pořadí.";
    // The first pass has no earlier order to protect, so this speaks of the order in which the
    // keys came; radixKeepLater makes it a must, as later passes build on the one before.
    case Message::radixKeepFirst:
      return "Klíče se stejnou číslicí si zachovají pořadí, v jakém přišly, "
             "jak to dělá stabilní průchod.\n";
    case Message::radixKeepLater:
      return "Klíče se stejnou číslicí si musí zachovat pořadí, v jakém je "
             "nechal předchozí průchod.\n";
    case Message::radixCopyPage:
      return "Zkopírováním B[1..{0}] zpět do A vzniknou klíče tak, jak je "
             "tento průchod umístil, v pořadí podle jeho číslice; další "
             "průchod, je-li, začne od nich.\n";
    // The digit versions of the sum sentences differ from the plain ones in one word, číslici for
    // hodnotu, because the counter tells how many keys have a digit at most {0}, whatever their
    // whole value. A change to stepSum belongs here too.
    case Message::stepSumDigit:
      return "C[{0}] se zvětší o C[{1}] na {2}: {2} "
             "{2:klíč má|klíče mají|klíčů má} číslici nejvýše {0}.";
    case Message::stepSumNoneDigit:
      return "C[{0}] se zvětší o C[{1}] na 0: žádný klíč nemá číslici "
             "nejvýše {0}.";
    case Message::radixStepCopyPassMany:
      return "Do A[{0}] se zkopíruje B[{1}], klíč {2}: průchod {3} podle "
             "číslice {4} je hotový.";
    case Message::pageBarOnes:
      return "jednotky";
    case Message::pageBarTens:
      return "desítky";
    case Message::pageBarHundreds:
      return "stovky";
    // When the largest key is 170, the key 7 is read as 007, so its digits are 7, 0 and 0 and it
    // takes part in all three passes.
    case Message::pageLegendDigit:
      return "číslice, podle které průchod třídí; nuly vpředu doplní klíč na "
             "tolik číslic, kolik má největší";
    case Message::whySumsBecauseDigit:
      return "Každý čítač přičetl ten před sebou, takže C[{0}] = {1}: {1} "
             "{1:klíč má|klíče mají|klíčů má} číslici nejvýše {0} a poslední "
             "klíč s číslicí {0} půjde na B[{1}].";
    case Message::radixKeepReversed:
      return "Umisťováním od prvního klíče k poslednímu s koncovými pozicemi "
             "tento průchod obrátí pořadí klíčů se stejnou číslicí.\n";
    // {5} is the verb, from radixCountsDown or radixCountsUp, so one sentence serves both
    // directions; {4} has to match it, one below or one above {2}. For 47: "C[7] klesne na 1"
    // after B[2].
    case Message::stepPlaceDigit:
      return "j = {0}: klíč {1} s číslicí {3} jde na B[{2}], pozici udanou "
             "v C[{3}]; C[{3}] {5} na {4}.";
    case Message::radixCountsDown:
      return "klesne";
    case Message::radixCountsUp:
      return "stoupne";
    // {2} is the pass before {0}, so the question has no sense for the first pass.
    case Message::whyRadixQuestion:
      return "Průchod {0} třídí podle číslice {1}. Proč musí klíčům se stejnou "
             "číslicí {1} zachovat pořadí, v jakém je nechal průchod {2}?";
    case Message::whyRadixKeeps:
      return "průchod {0} je seřadil podle nižších číslic, které tento "
             "průchod nevidí";
    case Message::whyRadixFaster:
      return "průchod, který zachová pořadí, má méně kroků";
    case Message::whyRadixWhole:
      return "nemusí: každý průchod třídí klíče podle celé jejich hodnoty";
    case Message::whyRadixLast:
      return "pořadí musí zachovat jen poslední průchod";
    // In short numbers: after the ones pass 11 stands before 12, and the tens pass sees the digit
    // 1 in both. Only their order tells them apart, and a pass that reverses equal digits would
    // end with 12 11.
    case Message::whyRadixBecause:
      return "Tento průchod počítá a umisťuje každý klíč jen podle jeho "
             "číslice {0}: po něm musí klíče se stejnou číslicí {0} stát "
             "v pořadí podle nižších číslic a to říká jen pořadí, v jakém je "
             "nechaly předchozí průchody. Průchod, který by je obrátil, jako "
             "to dělá průchod dopředu s koncovými pozicemi, by to pořadí "
             "zrušil.";
    case Message::radixDigitLabel:
      return "číslice";
    case Message::pageRadix:
      return "Po číslicích";
    case Message::pagePass:
      return "Průchod {0} z {1}: číslice {2}";
    case Message::pressEnter:
      return "Stisknutím klávesy Enter zavřete toto okno.";
  }
  // Reached only by a value that no case names. An empty text and not a null pointer, because
  // render makes a std::string of the result, which a null pointer does not allow.
  return "";
}

}  // namespace

}  // namespace walkthrough
