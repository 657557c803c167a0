// A display object in which every operation does nothing: setters ignore their arguments, the
// reads answer 0, null or empty text, Load, ReloadGraphics, Save, Tick and the events answer true,
// StartMotion false, the path and point indexes -1. Host objects derive from it and give only the
// operations they mean something by (HostPoint: its name, type and position).
#pragma once

#include <stdint.h>

#include "vorn/display_object.h"

namespace hostkit::objects {

// Gives every operation of IDisplayObject a body without effect, so a derived class can be created
// after overriding just the operations it needs. The class has no fields: a setter stores nothing,
// and the matching getter goes on giving its fixed answer. Overriding one half of such a pair is
// therefore not enough; a class that keeps a position has to supply SetPosition as well as GetX
// and GetY. The fixed answers agree with each other, describing an object that has no paths or
// points and is not moving, so a caller that asks for counts first finds nothing to visit.
class NullDisplayObject : public IDisplayObject {
public:
    // The output pointer is left untouched, so a caller must go by the returned code and not by
    // what the pointer holds.
    int32_t VORN_CALL QueryInterface(const void*, void**) override { return VORN_E_NOTIMPL; }
    // Nothing is counted, and Release never deletes the object. Its lifetime is decided by whoever
    // created it, and the 0 from Release is no sign that the object is gone.
    int32_t VORN_CALL AddRef() override { return 0; }
    int32_t VORN_CALL Release() override { return 0; }
    void VORN_CALL SetOwner(IObjectOwner*) override {}
    void VORN_CALL SetCanvas(ICanvas*) override {}
    void VORN_CALL SetHandler(IObjectHandler*) override {}
    VBOOL VORN_CALL Load(int32_t) override { return 1; }
    VBOOL VORN_CALL LoadPathLinks() override { return 1; }
    VBOOL VORN_CALL LoadPointLinks() override { return 1; }
    void VORN_CALL SetName(const char*) override {}
    void VORN_CALL SetType(const char*, int32_t) override {}
    void VORN_CALL SetSize(int32_t, int32_t) override {}
    void VORN_CALL SetAuxPair(int32_t, int32_t) override {}
    void VORN_CALL SetFourthFlag(VBOOL) override {}
    void VORN_CALL SetFirstFlag(VBOOL) override {}
    VBOOL VORN_CALL ReloadGraphics() override { return 1; }
    VBOOL VORN_CALL Save(IConfigWriter*) override { return 1; }
    void VORN_CALL Invalidate() override {}
    void VORN_CALL SetTagText(const char*) override {}
    void VORN_CALL SetTag(int32_t) override {}
    void VORN_CALL SetSecondFlag(VBOOL) override {}
    void VORN_CALL SetThirdFlag(VBOOL) override {}
    void VORN_CALL SelectPath(int32_t) override {}
    void VORN_CALL SelectPoint(int32_t) override {}
    void VORN_CALL SetPosition(int32_t, int32_t) override {}
    // Answers 0, in step with IsMoving, so a caller does not wait for a motion that never began.
    VBOOL VORN_CALL StartMotion(VBOOL) override { return 0; }
    // The text getters return string literals, which are never null and stay valid for the whole
    // run. A derived class that returns its own text must keep that text alive after the call.
    const char* VORN_CALL GetFullName() override { return ""; }
    const char* VORN_CALL GetName() override { return ""; }
    const char* VORN_CALL GetTypeName() override { return ""; }
    int32_t VORN_CALL GetTypeId() override { return 0; }
    int32_t VORN_CALL GetX() override { return 0; }
    int32_t VORN_CALL GetY() override { return 0; }
    const char* VORN_CALL GetTagText() override { return ""; }
    int32_t VORN_CALL GetWidth() override { return 0; }
    int32_t VORN_CALL GetHeight() override { return 0; }
    int32_t VORN_CALL GetAuxFirst() override { return 0; }
    int32_t VORN_CALL GetAuxSecond() override { return 0; }
    int32_t VORN_CALL GetTag() override { return 0; }
    VBOOL VORN_CALL GetSecondFlag() override { return 0; }
    VBOOL VORN_CALL GetFirstFlag() override { return 0; }
    VBOOL VORN_CALL GetThirdFlag() override { return 0; }
    int32_t VORN_CALL IntersectsRegion(HRGN) override { return 0; }
    VBOOL VORN_CALL ContainsPoint(int32_t, int32_t) override { return 0; }
    IPathObject* VORN_CALL GetCurrentPath() override { return nullptr; }
    VBOOL VORN_CALL IsMoving() override { return 0; }
    // Unlike the text getters this one answers null, so callers have to test it before reading.
    char* VORN_CALL GetChangeReport() override { return nullptr; }
    int32_t VORN_CALL HasPath() override { return 0; }
    int32_t VORN_CALL GetPathValue() override { return 0; }
    // 0 would name the first path, so -1 is what tells "none" apart from a real index;
    // GetPointIndex follows the same rule.
    int32_t VORN_CALL GetPathIndex() override { return -1; }
    int32_t VORN_CALL GetPointIndex() override { return -1; }
    // With a count of 0, a loop over the paths ends before it calls GetPath, whose answer is null
    // for every index; points behave alike.
    int32_t VORN_CALL GetPathCount() override { return 0; }
    int32_t VORN_CALL GetPointCount() override { return 0; }
    IPathObject* VORN_CALL GetPath(int32_t) override { return nullptr; }
    IDisplayObject* VORN_CALL GetPoint(int32_t) override { return nullptr; }
    VBOOL VORN_CALL HandleEventA(int32_t, int32_t, int32_t) override { return 1; }
    VBOOL VORN_CALL Tick(int32_t) override { return 1; }
    VBOOL VORN_CALL HandleEventB(int32_t, int32_t) override { return 1; }
    VBOOL VORN_CALL HandleEventC(int32_t) override { return 1; }
    VBOOL VORN_CALL HandleEventD(int32_t, int32_t) override { return 1; }
    VBOOL VORN_CALL HandleEventE(int32_t, int32_t) override { return 1; }
    VBOOL VORN_CALL HandleEventF(int32_t, int32_t) override { return 1; }
    VBOOL VORN_CALL HandleEventG(int32_t, int32_t) override { return 1; }
    VBOOL VORN_CALL HandleEventH(int32_t, int32_t) override { return 1; }
    VBOOL VORN_CALL HandleEventI(int32_t, int32_t) override { return 1; }
    VBOOL VORN_CALL HandleEventJ(int32_t) override { return 1; }
    void VORN_CALL SetCurrentPath(IPathObject*) override {}
    void VORN_CALL Reserved(int32_t) override {}
    // Frees nothing; a derived class that owns resources has to release them itself.
    void VORN_CALL Dispose() override {}
};

}  // namespace hostkit::objects
