// A small reader of XML elements for checking the validator's JUnit output: elements with
// attributes, nested elements and text; the prolog and comments are skipped. The five
// predefined entities and numeric character references are decoded.
#pragma once

#include <map>
#include <string>
#include <vector>

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;
    std::string text;

    // The children with that element name.
    std::vector<const XmlElement*> Children(const std::string& childName) const;
};

// The document's root element; throws std::runtime_error, with the offset, when it is not
// well-formed.
XmlElement ParseXml(const std::string& document);
