#include "decoder/Confinement.h"

#include <windows.h>

namespace tavrix::decoder {

namespace {

// Ends the decoder with the exception's code as its exit status, which Tavrix reports.
LONG WINAPI endQuietly(EXCEPTION_POINTERS* exception) {
    TerminateProcess(GetCurrentProcess(), exception->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

void confineDecoder() {
    // Tavrix put the decoder into a job object before it ran (memory, processor time, no other
    // process, no windows) and gave it a low-integrity token where Windows allows one. Here it
    // only makes sure that a crash ends it quietly: no error box waits for a player's click
    // while Tavrix waits for the reply. Wine ignores the error mode and starts its debugger,
    // which takes half a minute: the decoder's own last handler ends it first.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetUnhandledExceptionFilter(endQuietly);
}

} // namespace tavrix::decoder
