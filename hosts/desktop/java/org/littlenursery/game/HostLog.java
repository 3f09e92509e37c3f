// One line to the host's error stream, when the host asked for them.
package org.littlenursery.game;

final class HostLog {
    private HostLog() {}

    private static final boolean on = Boolean.getBoolean("nursery.javaLog");

    static void line(String text) {
        if (on) System.err.println("java: " + text);
    }
}
