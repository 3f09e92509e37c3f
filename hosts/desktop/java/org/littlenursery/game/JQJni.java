// The platform services that the game asks for, as the desktop offers them:
// no ads, analytics or web pages, an offer wall with no offer, an album folder
// under the user's pictures, and sharing that tells where the picture is.
package org.littlenursery.game;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.text.SimpleDateFormat;
import java.util.Date;

public final class JQJni {
    private JQJni() {}

    public static void loadAD() {}

    public static void showAD(boolean show) {}

    public static void removeAD() {}

    public static void moveAdDown() {}

    public static void moveAdTop() {}

    public static void showADInterstritial() {}

    public static void showInmobi(boolean show) {}

    public static void loadInmobi() {}

    public static void showMCAdStickee(boolean show, int position) {}

    public static void loadChartBoost(boolean flag) {}

    public static void showTJ() {}

    public static void showMoreApp() {
        HostLog.line("more apps: no web pages on the desktop");
    }

    public static void logFlurryEvent(String event) {
        HostLog.line("event " + event);
    }

    public static void logFlurryTimedEvent(String event) {
        HostLog.line("timed event " + event);
    }

    public static void endFlurryTimedEvent(String event) {
        HostLog.line("end of timed event " + event);
    }

    public static void showNativeShareUI(String text, String picturePath) {
        HostRequests.share("Your picture is here:\n" + picturePath);
    }

    public static void shareByEmailWithFile(String path) {
        HostRequests.share("Your picture is here, ready to send:\n" + path);
    }

    public static void saveToAlbumWithFile(String path) {
        int result = 0;
        try {
            Path source = Path.of(path);
            String name = "nursery-" + new SimpleDateFormat("yyyyMMdd-HHmmss").format(new Date()) + ".png";
            Path target = Path.of(getAlbumPath(), name);
            if (!source.equals(target)) Files.copy(source, target, StandardCopyOption.REPLACE_EXISTING);
            result = 1;
        } catch (IOException | RuntimeException e) {
            HostLog.line("album: cannot save " + path + ": " + e.getMessage());
        }
        new PubShareService().pictureDidSave(result);
    }

    // LittleNursery/ in the user's pictures folder, made when missing.
    public static String getAlbumPath() {
        File album = new File(PicturesFolder.ofThisUser(), "LittleNursery");
        if (!album.isDirectory() && !album.mkdirs()) HostLog.line("album: cannot make " + album);
        return album.getPath() + File.separator;
    }

    public static void showPickPhotoWindow() {}

    public static boolean canShare() {
        return true;
    }

    public static void setLocalNotification(int id, String title, String message, int delaySeconds) {
        HostLog.line("notification " + id + " in " + delaySeconds + " s: " + message);
    }

    public static void cancelLocalNotification(int id) {}

    public static void showLoadingIndicator() {}

    public static void hideLoadingIndicator() {}

    public static void showExitConfirmDlg() {
        HostRequests.confirmExit();
    }

    public static void addToScreen() {}

    public static void openYoyexUrl() {
        HostLog.line("portal: no web pages on the desktop");
    }

    public static boolean shouldShowReward() {
        return false;
    }

    public static void loadRewardRequest(String price) {
        new PubShareService().didFailToReceiveRewardResponse();
    }

    public static void cancleRewardRequest() {}

    public static void openRewardUrl(String a1, String a2, String a3, String a4, String a5) {}
}
