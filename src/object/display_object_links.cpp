#include <stdint.h>
#include <windows.h>

#include "object/cdisplay_object.h"
#include "text/item_buffers.h"
#include "vorn/vocabulary.h"

namespace {

const char kNoPathMessage[] = "Selecting a nonexistent path!\n";
const char kEmptyPathListMessage[] = "Selecting a nonexistent path2!\n";

const int32_t kEndOfPath = -1;
const int32_t kPathStart = 0;
const int32_t kProgressScale = 1000;
// StartMotion with the advance flag moves on by this much, then by the elapsed time again.
const int32_t kAdvanceTime = 10000;
// Every link entry holds at least its terminating NUL, whatever entry size the store reports.
const int32_t kMinEntrySize = 1;

bool InRange(int32_t index, int32_t count) { return index >= 0 && index < count; }

// Thousandths of the duration that the elapsed time covers, truncated toward zero; the double
// division comes before the multiplication. A quotient of kProgressScale or more, also one
// beyond the range of an int32, means the path is finished, and so does a duration that is not
// positive (it has no length to move along).
int32_t ProgressOf(int32_t elapsed, int32_t duration) {
    if (duration <= 0) return kProgressScale;
    double progress =
        static_cast<double>(elapsed) / static_cast<double>(duration) * static_cast<double>(kProgressScale);
    if (progress >= kProgressScale) return kProgressScale;
    if (progress <= INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(progress);
}

// Elapsed time plus a tick, held at the ends of the int32 range instead of wrapping round.
int32_t AddElapsed(int32_t elapsed, int32_t more) {
    int64_t sum = static_cast<int64_t>(elapsed) + more;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}

}  // namespace

void CDisplayObject::FreeLinks(LinkList& list) {
    if (list.entries != nullptr) FreeItems(list.entries, list.count);
    list.entries = nullptr;
    list.count = 0;
}

// Both passes ask the owner for the store anew and give it the same section, key and the
// addresses of the count and the entry size; an empty list gets its second pass too.
void CDisplayObject::LoadLinks(LinkList& list, const char* key) {
    FreeLinks(list);
    const char* section = GetFullName();
    int32_t entrySize = 0;
    owner_->GetConfigStore()->ReadList(nullptr, section, key, &list.count, &entrySize);
    if (list.count < 0 || entrySize < 0) {
        list.count = 0;
        return;
    }
    ItemBuffers entries(list.count, entrySize, kMinEntrySize);
    if (entries.Items() == nullptr) {
        list.count = 0;
        return;
    }
    // The store writes the count again; a second answer larger than the first would send it
    // past the entries, so the lists keep the count they were allocated for.
    const int32_t allocated = entries.Count();
    owner_->GetConfigStore()->ReadList(entries.Items(), section, key, &list.count, &entrySize);
    if (list.count < 0 || list.count > allocated) list.count = allocated;
    list.entries = entries.Release();
    for (int32_t i = list.count; i < allocated; ++i) delete[] list.entries[i];
}

VBOOL VORN_CALL CDisplayObject::LoadPathLinks() {
    LoadLinks(paths_, VORN_KEY_LINK_TO_PATH);
    if (paths_.count > 0) SelectPath(0);
    return 1;
}

VBOOL VORN_CALL CDisplayObject::LoadPointLinks() {
    LoadLinks(points_, VORN_KEY_LINK_TO_POINT);
    SelectPoint(0);
    return 1;
}

void CDisplayObject::MoveAlongPath(int32_t progress) {
    POINT position = {0, 0};
    int32_t value = pathValue_;
    currentPath_->GetPositionAt(progress, &position, &value, 0, 0);
    SetPosition(position.x, position.y);
    pathValue_ = value;
}

void VORN_CALL CDisplayObject::SelectPath(int32_t index) {
    if (paths_.count == 0) {
        OutputDebugStringA(kEmptyPathListMessage);
        return;
    }
    if (!InRange(index, paths_.count)) return;
    paths_.current = index;
    SetCurrentPath(owner_->FindPath(paths_.entries[index]));
    if (currentPath_ == nullptr) {
        OutputDebugStringA(kNoPathMessage);
        return;
    }
    MoveAlongPath(kEndOfPath);
}

void VORN_CALL CDisplayObject::SelectPoint(int32_t index) {
    if (points_.count == 0 || !InRange(index, points_.count)) return;
    points_.current = index;
    IDisplayObject* point = owner_->FindObject(VORN_TYPE_POINT, points_.entries[index]);
    if (point == nullptr) return;
    int32_t y = point->GetY();
    int32_t x = point->GetX();
    SetPosition(x, y);
}

void CDisplayObject::StepMotion() {
    int32_t progress = ProgressOf(elapsed_, currentPath_->GetDuration());
    if (progress < kProgressScale) {
        MoveAlongPath(progress);
        return;
    }
    MoveAlongPath(kEndOfPath);
    moving_ = 0;
    if (handler_ != nullptr) handler_->OnPathFinished();
}

VBOOL VORN_CALL CDisplayObject::StartMotion(VBOOL advance) {
    if (currentPath_ == nullptr) return 0;
    moving_ = 1;
    elapsed_ = 0;
    MoveAlongPath(kPathStart);
    if (!advance) return 1;
    elapsed_ = AddElapsed(elapsed_, kAdvanceTime);
    elapsed_ = AddElapsed(elapsed_, elapsed_);
    StepMotion();
    return 1;
}

VBOOL VORN_CALL CDisplayObject::Tick(int32_t elapsed) {
    if (moving_ && currentPath_ != nullptr) {
        elapsed_ = AddElapsed(elapsed_, elapsed);
        StepMotion();
    }
    return handler_ ? handler_->OnTick(elapsed) : 1;
}

IPathObject* VORN_CALL CDisplayObject::GetCurrentPath() { return currentPath_; }
VBOOL VORN_CALL CDisplayObject::IsMoving() { return moving_; }
int32_t VORN_CALL CDisplayObject::HasPath() { return currentPath_ != nullptr ? 1 : 0; }
int32_t VORN_CALL CDisplayObject::GetPathValue() { return pathValue_; }
int32_t VORN_CALL CDisplayObject::GetPathIndex() { return paths_.current; }
int32_t VORN_CALL CDisplayObject::GetPointIndex() { return points_.current; }
int32_t VORN_CALL CDisplayObject::GetPathCount() { return paths_.count; }
int32_t VORN_CALL CDisplayObject::GetPointCount() { return points_.count; }

IPathObject* VORN_CALL CDisplayObject::GetPath(int32_t index) {
    if (!InRange(index, paths_.count)) return nullptr;
    return owner_->FindPath(paths_.entries[index]);
}

IDisplayObject* VORN_CALL CDisplayObject::GetPoint(int32_t index) {
    if (!InRange(index, points_.count)) return nullptr;
    return owner_->FindObject(VORN_TYPE_POINT, points_.entries[index]);
}

void VORN_CALL CDisplayObject::SetCurrentPath(IPathObject* path) { currentPath_ = path; }
