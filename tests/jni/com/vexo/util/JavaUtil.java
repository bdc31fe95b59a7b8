package com.vexo.util;

import com.vantor.player.VantorPlayer;

/** Plays the application's utility class. */
public final class JavaUtil {
    public static boolean CheckIsSimulator(Object activity) {
        return activity == VantorPlayer.currentActivity;
    }

    private JavaUtil() {}
}
