// The Java side of the JNI check: calls every native method of PubShareService
// as the Java part does when its services answer.
import org.littlenursery.game.PubShareService;

public final class JniCheck {
    private JniCheck() {}

    public static void callNatives() {
        PubShareService service = new PubShareService();
        service.changeTotalMoney(25);
        service.pictureDidSave(1);
        service.didFailToReceiveRewardResponse();
        service.didReceiveRewardResponse(0, "icon.png", "Free gems \u2728", "open-1", "open-3", "open-2");
    }
}
