// What a save must keep so that the monitor's next load reads what it wrote, as rules for the
// generic INI editor. A write keeps a key's stored text when the next load would read the same
// from it:
//   title          the stored title with "%casname%" replaced by [constants] CompanyName, as
//                  the monitor's load does
//   layers, layerN the stored layer keys when they name the same layers in the same order
//                  ("layer1 = Track,Signals" stays for the layers Track and Signals); when the
//                  layers differ, the stored keys that still match from the first on stay and
//                  the rest get one key per layer. The monitor writes one layer per key, so each
//                  written layer value is taken as one layer name.
//   scenes         (rewritten after ClearSection) a scene whose written list is the one the
//                  monitor loaded from its stored line (those names joined) keeps the line and the
//                  comments above it; the scenes that come unchanged from the later files of the
//                  store, one after the other in the written list, are left to those files, so the
//                  next load lists every scene once (a new scene written after them is saved into
//                  the first file and so is listed before them)
// A save is refused that would drop layers or scene names past the monitor's limit of 256 that
// the file holds, change a scene that a later file holds or drop one, or write a layer that its
// key would split.
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

#include "hostkit/ini/ini_editor.h"
#include "hostkit/ini/ini_store.h"
#include "hostkit/model/monitor_reading.h"

namespace hostkit::model {

class MonitorSaveRules final : public ini::IniEditRules {
public:
    // The rules of a save into the store's first file; a refusal sets /*out*/ *error, naming it.
    MonitorSaveRules(const ini::IniStore& store, std::string* error);

    // The held writes of [monitor] made ready to edit in: the layer keys planned, a title that
    // reads as written kept as stored. False when the save is refused.
    bool PlanMonitorSection(ini::Values* monitor);
    // The held writes of a cleared section: for [scenes], the scenes that the later files hold
    // unchanged are left to them. False when the save is refused.
    bool PlanRewrite(const std::string& section, ini::Values* values);

    bool ReadsAlready(const std::string& section, const std::string& key, const std::string& value) const override;
    std::string ReadKey(const std::string& section, const std::string& key) const override;
    bool SameMeaning(const std::string& section, const std::string& key, const std::string& stored,
                     const std::string& value, bool first) const override;
    std::string WhyKept(const std::string& section, const ini::IniEntry& entry) const override;
    size_t InsertionPoint(const ini::IniSection& section, const std::string& key) const override;

private:
    bool Fail(const std::string& why);
    ConfigLookup StoreLookup() const;
    ConfigLookup Overlay(const ini::Values& values) const;
    bool PlanLayers(ini::Values* monitor);
    std::vector<std::string> WrittenLayers(const ini::Values& written) const;
    ini::Values LayerKeysFor(const std::vector<std::vector<std::string>>& storedKeys,
                             const std::vector<std::string>& wanted);
    static std::vector<std::string> OneLayerPerKey(const std::vector<std::string>& names);
    bool KeepTitle(ini::Values* monitor);
    bool ListIsStored(const std::string& stored, const std::string& written, bool all) const;
    bool LeaveLaterScenes(ini::Values* values);
    bool LaterScenesAt(const std::vector<StoredScene>& later, const ini::Values& values, size_t start,
                       bool readFirst) const;
    size_t FirstMissing(const std::vector<StoredScene>& later, const ini::Values& values) const;
    bool LaterSceneIs(const StoredScene& scene, const std::pair<std::string, std::string>& value, bool first) const;

    const ini::IniStore& store_;
    const ini::IniFile& file_;
    std::string& error_;
    // The layers the next load reads: the ones written, or the stored ones.
    std::vector<std::string> layers_;
};

}  // namespace hostkit::model
