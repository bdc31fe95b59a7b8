import com.vantor.player.VantorPlayer;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** Plays the application's activity: it notes what it is asked, and has an interface thread. */
public class TestActivity {
    public static class Attributes {
        public float screenBrightness = 1;
    }

    /** As on a phone, a change counts only once the attributes are given back. */
    public class Window {
        public Attributes getAttributes() { return new Attributes(); }
        public void setAttributes(String decoy) { note("decoy"); }
        public void setAttributes(Attributes attributes) { note("brightness", attributes.screenBrightness); }
    }

    private final List<String> notes = new ArrayList<>();
    private final ExecutorService interfaceThread = Executors.newSingleThreadExecutor(task -> new Thread(task, "ui"));

    public static void install() { VantorPlayer.currentActivity = new TestActivity(); }

    private synchronized void note(String method, Object... arguments) {
        boolean onInterfaceThread = Thread.currentThread().getName().equals("ui");
        notes.add((onInterfaceThread ? "ui:" : "") + method + Arrays.toString(arguments));
    }

    // For the tests themselves.

    /** The calls since the last time, once the interface thread has caught up. */
    public String takeNotes() throws Exception {
        interfaceThread.submit(() -> {}).get();
        String taken = String.join(" ", notes);
        notes.clear();
        return taken;
    }

    public void sendFromAnotherThread(String text) throws InterruptedException {
        Thread sender = new Thread(() -> VantorPlayer.sendMessage(text));
        sender.start();
        sender.join();
    }

    public String echo(String text) { return text; }
    public boolean isGreeting(String text) { return text.equals("你好😀"); }
    public String getGreeting() { return "你好😀"; }
    public void Foo(boolean flag, int number, String text) { note("Foo", flag, number, text); }
    public void Foo(String text) { note("Foo of a text", text); }
    public void fail() { throw new IllegalStateException("出错了"); }
    public void finish() { VantorPlayer.currentActivity = null; }

    // What the client calls. Some methods are left out, and some fail, on purpose.

    public void runOnUiThread(Runnable task) { interfaceThread.execute(task); }
    public Window getWindow() { return new Window(); }
    public void hideSplash() { note("hideSplash"); }
    public String getImei() { note("getImei"); return "860000000000001"; }
    public int getSubChannelId() { note("getSubChannelId"); return 42; }
    public boolean CheckFunction(String name) { return name.equals("known"); }
    public float GetDeviceTemperature() { return 36.5f; }
    public String CallPreSDKPay() { return null; }
    public int getProcessCpuRate() { throw new IllegalStateException("no counters"); }
    public void ShowQuitAlert() { throw new IllegalStateException("no dialog"); }

    public void CallSDKPay(String rechargeID, String productID, String productName, String productDesc, int price,
            int ratio, int buyNum, int coinNum, String serverID, String serverName, String roleID, String roleName,
            int roleLevel, String vip, String cpOrderNum, String extension, String uid) {
        note("CallSDKPay", rechargeID, productID, productName, productDesc, price, ratio, buyNum, coinNum, serverID,
                serverName, roleID, roleName, roleLevel, vip, cpOrderNum, extension, uid);
    }
}
