#include "converter/driver.h"

namespace zorq {

int runConverter(int, const char* const*, Console&, FileSystem&) { return 0; }

}  // namespace zorq
