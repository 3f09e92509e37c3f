// The Java part's answers to the game: the album saver's result and the offer wall.
package org.littlenursery.game;

public final class PubShareService {
    public native void changeTotalMoney(int amount);

    public native void pictureDidSave(int result);

    public native void didFailToReceiveRewardResponse();

    public native void didReceiveRewardResponse(
            int unused, String iconUrl, String text, String open1, String open3, String open2);
}
