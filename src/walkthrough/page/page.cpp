#include "walkthrough/page/page.h"

#include <cassert>
#include <ostream>
#include <string>

#include "walkthrough/page/trace_json.h"
#include "walkthrough_page_file.h"

namespace walkthrough {

namespace {

// The page as built, with `json` as its trace.
void writePage(const std::string& json, std::ostream& out) {
  // The page as built holds no trace; the one written holds this one. The
  // build checks that the page holds the empty trace once.
  static const std::string kEmpty =
      "<script type=\"application/json\" id=\"trace\">null</script>";
  std::string page;
  for (const char* piece : kWalkthroughPage) page += piece;
  const std::size_t at = page.find(kEmpty);
  assert(at != std::string::npos);
  out << page.substr(0, at) << "<script type=\"application/json\" id=\"trace\">"
      << json << "</script>" << page.substr(at + kEmpty.size());
}

}  // namespace

void writeTracePage(const Trace& trace, std::ostream& out, Language language) {
  writePage(traceJson(trace, language), out);
}

void writeRadixPage(const RadixTrace& radix, std::ostream& out,
                    Language language) {
  writePage(radixJson(radix, language), out);
}

}  // namespace walkthrough
