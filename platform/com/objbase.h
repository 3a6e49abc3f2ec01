// The COM library: per-thread initialisation, OLE initialisation and creating objects of the
// classes that the layer serves in process (CoCreateInstance), with the documented result codes.
// IUnknown, GUIDs and the basic results live in platform/types.h.
#pragma once

#include "platform/types.h"

#define REGDB_E_CLASSNOTREG (static_cast<HRESULT>(0x80040154u))
#define CLASS_E_NOAGGREGATION (static_cast<HRESULT>(0x80040110u))
#define CO_E_NOTINITIALIZED (static_cast<HRESULT>(0x800401F0u))
#define RPC_E_CHANGED_MODE (static_cast<HRESULT>(0x80010106u))

// Concurrency models of CoInitializeEx. The layer's objects may be called from any thread, so
// the model only decides which later initialisations of the same thread agree with the first.
#define COINIT_MULTITHREADED 0x0u
#define COINIT_APARTMENTTHREADED 0x2u
#define COINIT_DISABLE_OLE1DDE 0x4u
#define COINIT_SPEED_OVER_MEMORY 0x8u

#define CLSCTX_INPROC_SERVER 0x1u
#define CLSCTX_INPROC_HANDLER 0x2u
#define CLSCTX_LOCAL_SERVER 0x4u
#define CLSCTX_REMOTE_SERVER 0x10u
#define CLSCTX_INPROC (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER)
#define CLSCTX_SERVER (CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER)
#define CLSCTX_ALL (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER)

using LPUNKNOWN = IUnknown*;
#define IsEqualCLSID(a, b) IsEqualGUID((a), (b))

extern "C" {
// Initialises COM on the calling thread: S_OK the first time, S_FALSE when the thread already
// was with the same model (that call must be balanced too), RPC_E_CHANGED_MODE when it was with
// the other model (not to be balanced), E_INVALIDARG when pvReserved is not null.
PLATFORM_API HRESULT WINAPI CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit);
// CoInitializeEx with the apartment model.
PLATFORM_API HRESULT WINAPI CoInitialize(LPVOID pvReserved);
// Balances one successful initialisation; after the last one the thread is no longer
// initialised. Does nothing on a thread that is not.
PLATFORM_API void WINAPI CoUninitialize();

// Initialises COM on the thread with the apartment model and counts an OLE initialisation:
// S_OK, S_FALSE when COM already was (by either call), RPC_E_CHANGED_MODE on a multithreaded
// thread.
PLATFORM_API HRESULT WINAPI OleInitialize(LPVOID pvReserved);
// Balances one successful OleInitialize (with its CoUninitialize); nothing when none is open.
PLATFORM_API void WINAPI OleUninitialize();

// A new object of the class, asked for interface riid. *ppv is null on failure: E_POINTER
// without ppv, CO_E_NOTINITIALIZED on a thread without COM, REGDB_E_CLASSNOTREG for a class
// the layer does not serve in process (or a context without CLSCTX_INPROC_SERVER),
// CLASS_E_NOAGGREGATION with an outer object, E_NOINTERFACE when the object lacks riid.
PLATFORM_API HRESULT WINAPI CoCreateInstance(REFCLSID rclsid, LPUNKNOWN pUnkOuter, DWORD dwClsContext,
                                             REFIID riid, LPVOID* ppv);
}
