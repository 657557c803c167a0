/*
 * Turns XML text into a tree of XmlElement values in one forward pass. ParseXml hands the string
 * to a Reader, whose parsing steps share the cursor at_: each starts where the one before stopped
 * and leaves the cursor just past what it consumed. Element calls itself for nested elements, so
 * the call stack holds the elements still open. A step that cannot go on throws
 * std::runtime_error, so the caller gets a whole tree or none.
 */
#include "tests/support/hostkit/xml_elements.h"

#include <stdlib.h>

#include <stdexcept>

namespace {

class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    XmlElement Document() {
        SkipMisc();
        XmlElement root = Element();
        SkipMisc();
        if (at_ != text_.size()) Fail("content after the root element");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("not XML at offset " + std::to_string(at_) + ": " + what);
    }
    bool Starts(const char* prefix) const {
        // compare clips the range at the end of the text, so a prefix longer than what is left
        // does not match. at_ may equal the size but must not pass it, where compare throws.
        return text_.compare(at_, std::char_traits<char>::length(prefix), prefix) == 0;
    }
    void SkipSpace() {
        while (at_ < text_.size() && isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    void SkipPast(const char* end) {
        size_t found = text_.find(end, at_);
        if (found == std::string::npos) Fail(std::string("no ") + end);
        at_ = found + std::char_traits<char>::length(end);
    }
    // White space, the prolog and comments between elements.
    void SkipMisc() {
        for (;;) {
            SkipSpace();
            if (Starts("<?")) {
                SkipPast("?>");
            } else if (Starts("<!--")) {
                SkipPast("-->");
            } else {
                return;
            }
        }
    }
    std::string Name() {
        size_t start = at_;
        while (at_ < text_.size() && (isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_' ||
                                      text_[at_] == '-' || text_[at_] == ':' || text_[at_] == '.')) {
            ++at_;
        }
        if (at_ == start) Fail("a name expected");
        return text_.substr(start, at_ - start);
    }
    std::string Decoded(const std::string& raw) const {
        static const std::map<std::string, std::string> entities = {
            {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
        std::string out;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            // For "a&lt;b", i is 1 and end is 4, so the entity is the two characters "lt".
            size_t end = raw.find(';', i);
            if (end == std::string::npos) throw std::runtime_error("unterminated entity");
            std::string entity = raw.substr(i + 1, end - i - 1);
            if (!entity.empty() && entity[0] == '#') {
                out += static_cast<char>(strtol(entity.c_str() + 1, nullptr, 10));
            } else if (entities.count(entity) != 0) {
                out += entities.at(entity);
            } else {
                throw std::runtime_error("unknown entity &" + entity + ";");
            }
            // Moves to the ';' so that the loop's ++i lands on the character after the entity.
            i = end;
        }
        return out;
    }
    XmlElement Element() {
        if (!Starts("<")) Fail("an element expected");
        ++at_;
        XmlElement element;
        element.name = Name();
        for (;;) {
            SkipSpace();
            if (Starts("/>")) {
                at_ += 2;
                return element;
            }
            if (Starts(">")) break;
            std::string attribute = Name();
            SkipSpace();
            if (!Starts("=\"")) Fail("=\" expected after " + attribute);
            at_ += 2;
            size_t end = text_.find('"', at_);
            if (end == std::string::npos) Fail("unterminated attribute");
            // The closing quote is looked for in the raw text before decoding, so an encoded
            // &quot; cannot end the value. A repeated attribute keeps its last value.
            element.attributes[attribute] = Decoded(text_.substr(at_, end - at_));
            at_ = end + 1;
        }
        ++at_;
        for (;;) {
            size_t start = at_;
            while (at_ < text_.size() && text_[at_] != '<') ++at_;
            // Text around children is joined, white space included: <a>x<b/>y</a> gives "xy", and
            // the child's place in it is not kept.
            element.text += Decoded(text_.substr(start, at_ - start));
            if (at_ >= text_.size()) Fail("unterminated element " + element.name);
            // The end tag and comments must be tested before the recursive call, which would take
            // their '<' and then fail for want of a name.
            if (Starts("</")) {
                at_ += 2;
                if (Name() != element.name) Fail("mismatched end of " + element.name);
                SkipSpace();
                if (!Starts(">")) Fail("> expected");
                ++at_;
                return element;
            }
            if (Starts("<!--")) {
                SkipPast("-->");
                continue;
            }
            element.children.push_back(Element());
        }
    }

    // A reference, so the string must outlive the Reader; ParseXml finishes the whole parse within
    // one expression.
    const std::string& text_;
    size_t at_ = 0;
};

}  // namespace

std::vector<const XmlElement*> XmlElement::Children(const std::string& childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children) {
        if (child.name == childName) found.push_back(&child);
    }
    return found;
}

XmlElement ParseXml(const std::string& document) { return Reader(document).Document(); }
