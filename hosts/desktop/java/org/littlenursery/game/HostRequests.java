// What the Java part needs the window to do for it (the exit question, the
// share message), queued for the host, which takes them between frames.
package org.littlenursery.game;

import java.util.ArrayDeque;

public final class HostRequests {
    private HostRequests() {}

    private static final ArrayDeque<String[]> pending = new ArrayDeque<>();

    static synchronized void confirmExit() {
        for (String[] r : pending) if (r[0].equals("confirm-exit")) return;
        pending.add(new String[] {"confirm-exit", ""});
    }

    // Shown as a message; then the game pauses and resumes, as after a share sheet.
    static synchronized void share(String message) {
        pending.add(new String[] {"share", message});
    }

    // The oldest request as {kind, text}, or null.
    public static synchronized String[] poll() {
        return pending.poll();
    }
}
