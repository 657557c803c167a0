// Natively there is one calling convention and no version resource: nothing is recorded.
#include "hostkit/objects/calling_convention.h"

namespace hostkit::objects {

std::string RecordedCallingConvention(const std::string&) { return ""; }

}  // namespace hostkit::objects
