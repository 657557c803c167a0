#include <string.h>

#include "monitor/cmonitor_object.h"
#include "monitor/monitor_section.h"
#include "text/text_utils.h"

namespace {

// The report starts in a block of this size and grows when a line would not fit.
const size_t kReportCapacity = 10240;
// An int32 in decimal: sign, ten digits and the NUL.
const size_t kDecimalCapacity = 16;

const char kTitleLine[] = "Title : %s -> %s\r\n";
const char kTableLine[] = "Table : %s -> %s\r\n";
const char kLayerCountLine[] = "Number of Layers : %d -> %d\r\n";
const char kLayerNameLine[] = "Layer Name : %s -> %s\r\n";
const char kScenesAlteredLine[] = "Scenes Altered\r\n";

// A number as the text that wsprintfA's "%d" makes of it.
class DecimalText {
public:
    explicit DecimalText(int32_t value) { wsprintfA(text_, kDecimalFormat, value); }
    const char* Get() const { return text_; }

private:
    char text_[kDecimalCapacity];
};

// The report text in a process-heap block, which passes to the caller through Take. Lines are
// composed piece by piece, so no line and no report is cut, however long the names.
class ChangeReport {
public:
    ChangeReport() : text_(static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, kReportCapacity))) {
        if (text_ != nullptr) text_[0] = '\0';
    }
    ~ChangeReport() {
        if (text_ != nullptr) HeapFree(GetProcessHeap(), 0, text_);
    }
    ChangeReport(const ChangeReport&) = delete;
    ChangeReport& operator=(const ChangeReport&) = delete;

    bool Ready() const { return text_ != nullptr; }
    bool HasLines() const { return lines_ > 0; }

    // Appends `format` with its first conversion ("%s" or "%d") replaced by `first` and its
    // second by `second`; the numbers arrive as decimal text. A line that no memory can hold
    // is left out.
    void AppendLine(const char* format, const char* first = "", const char* second = "") {
        if (!Reserve(strlen(format) + strlen(first) + strlen(second))) return;
        const char* arguments[] = {first, second};
        size_t next = 0;
        for (const char* at = format; *at != '\0'; ++at) {
            const bool conversion = at[0] == '%' && (at[1] == 's' || at[1] == 'd') && next < 2;
            if (!conversion) {
                Append(at, 1);
                continue;
            }
            Append(arguments[next], strlen(arguments[next]));
            ++next;
            ++at;
        }
        text_[length_] = '\0';
        ++lines_;
    }

    char* Take() {
        char* text = text_;
        text_ = nullptr;
        return text;
    }

private:
    // Makes room for `extra` more characters and the NUL, moving the text to a larger block
    // when needed.
    bool Reserve(size_t extra) {
        const size_t needed = length_ + extra + 1;
        if (needed <= capacity_) return true;
        size_t capacity = capacity_ * 2;
        if (capacity < needed) capacity = needed;
        char* larger = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, capacity));
        if (larger == nullptr) return false;
        memcpy(larger, text_, length_ + 1);
        HeapFree(GetProcessHeap(), 0, text_);
        text_ = larger;
        capacity_ = capacity;
        return true;
    }

    void Append(const char* text, size_t length) {
        memcpy(text_ + length_, text, length);
        length_ += length;
    }

    char* text_;
    size_t capacity_ = kReportCapacity;
    size_t length_ = 0;
    int32_t lines_ = 0;
};

// The stored text of a "monitor" key, or `fallback` when the store lacks it.
void ReadStoredText(IConfigStore* store, const char* key, const char* fallback, char* value) {
    CopyText(value, kTextCapacity, fallback);
    store->GetString(VORN_SECTION_MONITOR, key, value, static_cast<int32_t>(kTextCapacity));
    value[kTextCapacity - 1] = '\0';
}

}  // namespace

// Compares title, table name, layer count and each layer name with the stored "monitor"
// section, stored value first, and ends with a line when a scene was edited. Null when nothing
// differs; otherwise a process-heap text that the caller releases.
char* VORN_CALL CMonitorObject::GetChangeReport() {
    ChangeReport report;
    if (!report.Ready()) return nullptr;
    char stored[kTextCapacity];

    ReadStoredText(ConfigStore(), VORN_KEY_TITLE, "", stored);
    if (!EqualsIgnoringAsciiCase(stored, GetTitle())) report.AppendLine(kTitleLine, stored, GetTitle());

    ReadStoredText(ConfigStore(), VORN_KEY_TABLE, "", stored);
    if (!EqualsIgnoringAsciiCase(stored, GetTable())) report.AppendLine(kTableLine, stored, GetTable());

    const int32_t storedCount = ConfigStore()->GetInt(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, VORN_DEFAULT_LAYER_KEYS);
    if (storedCount != layerCount_) {
        report.AppendLine(kLayerCountLine, DecimalText(storedCount).Get(), DecimalText(layerCount_).Get());
    }

    for (int32_t i = 0; i < layerCount_; ++i) {
        char key[kTextCapacity];
        wsprintfA(key, VORN_LAYER_KEY_FORMAT, i + 1);
        ReadStoredText(ConfigStore(), key, DecimalText(i).Get(), stored);
        if (lstrcmpiA(GetLayerName(i), stored) != 0) report.AppendLine(kLayerNameLine, stored, GetLayerName(i));
    }

    if (scenesAltered_) {
        report.AppendLine(kScenesAlteredLine);
        return report.Take();
    }
    return report.HasLines() ? report.Take() : nullptr;
}
