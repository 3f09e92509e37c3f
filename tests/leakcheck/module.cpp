// A loaded module with a thread-local block of its own, as a GL driver has.
thread_local char block[24];

extern "C" char* moduleBlock() { return block; }
