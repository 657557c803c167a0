#include "hostkit/objects/calling_convention.h"

#include "vorn/abi.h"

namespace hostkit::objects {

namespace {

// The kit of each convention, as the release packages are named.
struct ConventionKit {
    const char* convention;
    const char* kit;
};

const ConventionKit kKits[] = {
    {"stdcall", "win32"},
    {"thiscall", "win32-thiscall"},
};

}  // namespace

const char kCallingConventionValue[] = "VornCallingConvention";

const char* HostCallingConvention() {
#if defined(_WIN32) && !defined(_WIN64) && defined(VORN_THISCALL)
    return "thiscall";
#elif defined(_WIN32) && !defined(_WIN64)
    return "stdcall";
#else
    return "";
#endif
}

bool MatchesHostConvention(const std::string& path, const std::string& role, std::string* error) {
    const std::string host = HostCallingConvention();
    const std::string recorded = RecordedCallingConvention(path);
    if (recorded.empty() || recorded == host) return true;
    std::string advice = "it cannot be used by this build of vornhost";
    for (const ConventionKit& kit : kKits) {
        if (recorded == kit.convention) advice = "use the " + std::string(kit.kit) + " kit";
    }
    *error = "the " + role + " '" + path + "' was built for __" + recorded + " hosts, but this vornhost calls __" +
             host + "; " + advice;
    return false;
}

}  // namespace hostkit::objects
