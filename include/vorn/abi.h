/// @file
/// The binary conventions shared by every interface of the plug-in, its host and its controller.
/// This is the one header that knows the platform: interface headers use its macros and types.
///
/// The contract, for every interface in include/vorn:
/// - Threads: the plug-in starts no threads and takes no locks. The host calls any one object
///   from one thread at a time; the plug-in calls the host's and the controller's objects only
///   on that thread, from inside the host's call. Objects share no state, apart from the
///   reference count of the controller library that each holds.
/// - Re-entry: callbacks happen inside the host's call: ICanvas::InvalidateRect from the setters
///   that redraw, Invalidate and motion; IObjectHandler from the forwarded events, Tick, motion
///   and Dispose; the owner, store and files from Load, the link loads, SelectPath, SelectPoint,
///   ReloadGraphics, LoadBounds and GetChangeReport; the writer from Save. A callback may call
///   the object's getters. Only IObjectHandler::DisposeObject may end the object (the plug-in
///   touches it no more once that call returns); no other callback may end or change it.
/// - Ownership: host objects (owner, canvas, handler, store, files, writer, paths, point objects)
///   are borrowed and never released; the store and files are fetched anew for every use. Text
///   arguments are copied, never kept. Text results point into the object's own fields and stay
///   valid while it lives. Two results pass to the caller: IDisplayObject::GetChangeReport's text
///   (see vorn/monitor_object.h) and IImageObject::CreateRegion's region. Objects end only through
///   KillInterface, Dispose or IObjectController::DestroyObject; AddRef and Release count nothing.
/// - Parameters: pointers carry /*in*/ (read only), /*out*/ (written) or /*in,out*/; values are
///   inputs. Every argument is 32 bits wide on 32-bit Windows.
#pragma once

#include <stdint.h>
#include <windows.h>

#include "vorn/config.h"
#include "vorn/vocabulary.h"

// A host that defines VORN_THISCALL itself must match the library; vorn/config.h defines it for
// a library built with -DVORN_THISCALL=ON.
#if VORN_BUILT_WITH_THISCALL
#ifndef VORN_THISCALL
#define VORN_THISCALL
#endif
#elif defined(VORN_THISCALL)
#error "VORN_THISCALL is defined, but this library was built with __stdcall interface operations"
#endif

/// Calling convention of every interface operation. 32-bit Windows uses __stdcall as COM does,
/// or __thiscall for hosts built with plain C++ virtual functions (the library configured with
/// -DVORN_THISCALL=ON, recorded in vorn/config.h). Other platforms use the compiler's default.
#if defined(_WIN32) && !defined(_WIN64)
#if defined(VORN_THISCALL)
#define VORN_CALL __thiscall
#else
#define VORN_CALL __stdcall
#endif
#else
#define VORN_CALL
#endif

/// Declares an exported entry point: a plain C function in the caller's default (cdecl)
/// convention, exported by its plain name.
#if defined(_WIN32)
#define VORN_EXPORT extern "C"
#else
#define VORN_EXPORT extern "C" __attribute__((visibility("default")))
#endif

/// One-byte boolean: 1 is true, 0 is false. Flags are stored and returned as the byte they were
/// given, so a C++ bool (which the compiler may normalise) is never used across an interface.
typedef uint8_t VBOOL;

/// The status QueryInterface answers with; no interface can be obtained from an object.
const int32_t VORN_E_NOTIMPL = static_cast<int32_t>(0x80004001u);
