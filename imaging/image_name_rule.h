// Which table image names may reach a file call at all. The reference controller applies the rule
// before it opens anything, and the reference host before it looks at, resolves or prints a path
// made of the name, so that a configuration from someone else cannot make either of them reach a
// network share, a device or a stream, or open a name the monitor has cut.
#pragma once

#include <stddef.h>

#include <string>

namespace imaging {

// The monitor holds its table name in 256 bytes: a name of 255 characters fills them and may be
// the cut start of a longer one, so the longest name taken is one shorter.
const size_t kMaxImageNameLength = 254;

// Where a name may lead. kAnywhere: relative names resolve in the image folder, and absolute
// local names and names that leave the folder are taken as the host placed them. kConfined:
// only relative names that stay inside the image folder.
enum class ImageScope { kAnywhere, kConfined };

// Empty when `name` may be opened; otherwise the rule it breaks, as a phrase that completes
// "the table image name 'x' ..." (for example "starts with two separators, as a network share
// or a device namespace does"). A null name is taken as empty.
std::string ImageNameRefusal(const char* name, ImageScope scope);

}  // namespace imaging
