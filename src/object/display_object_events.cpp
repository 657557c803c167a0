#include "object/cdisplay_object.h"

// Every forwarder passes its arguments on unchanged and touches nothing of its own after the
// handler returns, so the handler may destroy the object from inside the call.
VBOOL VORN_CALL CDisplayObject::HandleEventA(int32_t a, int32_t b, int32_t c) {
    return handler_ ? handler_->OnEventA(a, b, c) : 1;
}
VBOOL VORN_CALL CDisplayObject::HandleEventB(int32_t a, int32_t b) { return handler_ ? handler_->OnEventB(a, b) : 1; }
VBOOL VORN_CALL CDisplayObject::HandleEventC(int32_t a) { return handler_ ? handler_->OnEventC(a) : 1; }
VBOOL VORN_CALL CDisplayObject::HandleEventD(int32_t a, int32_t b) { return handler_ ? handler_->OnEventD(a, b) : 1; }
VBOOL VORN_CALL CDisplayObject::HandleEventE(int32_t a, int32_t b) { return handler_ ? handler_->OnEventE(a, b) : 1; }
VBOOL VORN_CALL CDisplayObject::HandleEventF(int32_t a, int32_t b) { return handler_ ? handler_->OnEventF(a, b) : 1; }
VBOOL VORN_CALL CDisplayObject::HandleEventG(int32_t a, int32_t b) { return handler_ ? handler_->OnEventG(a, b) : 1; }
VBOOL VORN_CALL CDisplayObject::HandleEventH(int32_t a, int32_t b) { return handler_ ? handler_->OnEventH(a, b) : 1; }
VBOOL VORN_CALL CDisplayObject::HandleEventI(int32_t a, int32_t b) { return handler_ ? handler_->OnEventI(a, b) : 1; }
VBOOL VORN_CALL CDisplayObject::HandleEventJ(int32_t a) { return handler_ ? handler_->OnEventJ(a) : 1; }

// A plain display object has no configuration of its own to write.
VBOOL VORN_CALL CDisplayObject::Save(IConfigWriter* writer) {
    (void)writer;
    return 1;
}

// A plain display object has nothing to report.
char* VORN_CALL CDisplayObject::GetChangeReport() { return nullptr; }

void VORN_CALL CDisplayObject::Dispose() {
    if (handler_ != nullptr) {
        handler_->DisposeObject();
        return;
    }
    delete this;
}
