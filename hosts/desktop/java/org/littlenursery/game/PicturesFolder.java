// The user's pictures folder, found as a desktop finds it: $XDG_PICTURES_DIR,
// then its line in user-dirs.dirs, then ~/Pictures.
package org.littlenursery.game;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

public final class PicturesFolder {
    private PicturesFolder() {}

    public static String ofThisUser() {
        String home = System.getenv("HOME");
        if (home == null || home.isEmpty()) home = System.getProperty("user.home");
        return find(System.getenv("XDG_PICTURES_DIR"), System.getenv("XDG_CONFIG_HOME"), home);
    }

    // From the three values of the environment, each null when unset.
    public static String find(String pictures, String configHome, String home) {
        if (pictures != null && !pictures.isEmpty()) return pictures;
        if (configHome == null || configHome.isEmpty()) configHome = home + "/.config";
        String listed = fromUserDirs(Path.of(configHome, "user-dirs.dirs"), home);
        return listed != null ? listed : home + "/Pictures";
    }

    // The file's lines are NAME="VALUE", the value either "$HOME/..." or an
    // absolute path; any other line, and a value of neither form, is passed over.
    private static String fromUserDirs(Path file, String home) {
        String found = null;
        try {
            for (String line : Files.readAllLines(file)) {
                line = line.strip();
                if (!line.startsWith("XDG_PICTURES_DIR=")) continue;
                String value = line.substring("XDG_PICTURES_DIR=".length());
                if (value.length() < 2 || !value.startsWith("\"") || !value.endsWith("\"")) continue;
                value = value.substring(1, value.length() - 1);
                if (value.equals("$HOME") || value.startsWith("$HOME/"))
                    found = home + value.substring("$HOME".length());
                else if (value.startsWith("/"))
                    found = value;
            }
        } catch (IOException | RuntimeException e) {
            return null;
        }
        return found;
    }
}
