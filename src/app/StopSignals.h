#pragma once

// SIGTERM and SIGINT ask the client to stop as `quit` does. The handler only records the signal
// and makes `WakeFd` readable, so that a loop blocked on its input wakes; the loops see
// `Received` and the client then shuts down on the main thread (preferences flushed).
class StopSignals {
public:
    // Installs the handler. The same signal a second time (while shutting down) ends the client
    // at once, as it would without the handler.
    static void Install();
    // The signal that asked to stop; 0 while none has.
    static int Received();
    // Readable once a stop signal came; -1 before Install.
    static int WakeFd();
};
