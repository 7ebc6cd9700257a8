/*
 * Hands the buffered text to the port once, leaving it empty so a later finish sends nothing.
 */
#include "pc/printer/PrintJob.h"

#include <utility>

namespace vant::pc::printer {

bool PrintJob::finish() {
  if (text_.empty()) return true;
  return port_.print(std::exchange(text_, {}));
}

}  // namespace vant::pc::printer
