// Another program that creates a command's output at one fixed moment of the command's run,
// for tests/hostkit/hostile/check-output-files. Preloaded into the command natively
// (LD_PRELOAD), it creates the file VORN_RACE_FILE, holding VORN_RACE_TEXT, only where none
// exists, just before the command's VORN_RACE_AT-th call of VORN_RACE_CALL ("fsync": a written
// file or a folder flushed; "publish": the rename or link that makes a new file appear). With
// VORN_RACE_NO_RENAMEAT2 set, renameat2 fails as on a file system that refuses its flags, so
// that the command publishes by link and unlink.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

const mode_t kRacerMode = 0644;

int gCalls = 0;

// Counts a call of `call`; at the chosen one, creates the file before the call goes on.
void Counted(const char* call) {
    const char* watched = getenv("VORN_RACE_CALL");
    const char* at = getenv("VORN_RACE_AT");
    const char* file = getenv("VORN_RACE_FILE");
    const char* text = getenv("VORN_RACE_TEXT");
    if (watched == nullptr || at == nullptr || file == nullptr || text == nullptr || strcmp(watched, call) != 0) return;
    if (++gCalls != atoi(at)) return;
    const int descriptor = open(file, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kRacerMode);
    if (descriptor < 0) return;
    const ssize_t wrote = write(descriptor, text, strlen(text));
    close(descriptor);
    (void)wrote;
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int descriptor) {
    Counted("fsync");
    return Next<int (*)(int)>("fsync")(descriptor);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    if (getenv("VORN_RACE_NO_RENAMEAT2") != nullptr) {
        errno = EINVAL;
        return -1;
    }
    Counted("publish");
    return Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from, toFolder, to,
                                                                                    flags);
}

extern "C" int rename(const char* from, const char* to) {
    Counted("publish");
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

extern "C" int link(const char* from, const char* to) {
    Counted("publish");
    return Next<int (*)(const char*, const char*)>("link")(from, to);
}
