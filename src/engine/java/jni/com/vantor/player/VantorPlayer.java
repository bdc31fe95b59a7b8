package com.vantor.player;

/** Where the application's activity and the native client find each other. */
public final class VantorPlayer {
    /** The activity sets this before the client starts. The client calls its public methods by name. */
    public static volatile Object currentActivity;

    /** Hands a text to the game at the start of its next frame. Any thread may call it once the client has started. */
    public static native void sendMessage(String text);

    private VantorPlayer() {}
}
