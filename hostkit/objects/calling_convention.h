// The calling convention of interface operations that a library of the kit records in its
// version resource (the string VornCallingConvention: "stdcall" or "thiscall"). Read from the
// file before the library is loaded, so that a plug-in or controller built for the other
// convention is refused by name instead of being called. Used by the plug-in loader, the
// controller link and the validator.
#pragma once

#include <string>

namespace hostkit::objects {

// The name of the version resource's string value that records the convention.
extern const char kCallingConventionValue[];

// How this build calls interface operations: "stdcall" or "thiscall" on 32-bit Windows, ""
// elsewhere (one convention only, nothing recorded).
const char* HostCallingConvention();
// The convention that the library at `path` records; "" when it records none, has no version
// resource or cannot be read (a library of another vendor is called as it is).
std::string RecordedCallingConvention(const std::string& path);
// False, with a message in /*out*/ *error that names the library (`role` and `path`) and the
// kit to use instead, when the library records a convention other than this build's.
bool MatchesHostConvention(const std::string& path, const std::string& role, std::string* error);

}  // namespace hostkit::objects
