#include "decoder/Confinement.h"

#include <windows.h>

namespace tavrix::decoder {

void confineDecoder() {
    // Tavrix put the decoder into a job object before it ran (memory, processor time, no other
    // process, no windows) and gave it a low-integrity token where Windows allows one. Here it
    // only makes sure that a crash ends it quietly: no error box waits for a player's click
    // while Tavrix waits for the reply.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
}

} // namespace tavrix::decoder
