package com.vantor.player;

/** Native work that waits for its turn on the interface thread. Only its first run does anything. */
final class NativeTask implements Runnable {
    private final long id;

    NativeTask(long id) {
        this.id = id;
    }

    @Override
    public void run() {
        runNative(id);
    }

    private static native void runNative(long id);
}
