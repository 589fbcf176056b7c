package heron.testing;

import com.orvane.lib.cpp.ZtLibCpp;
import heron.host.Device;
import heron.host.Host;
import heron.host.Shell;
import java.nio.file.Path;
import java.util.function.Consumer;

/**
 * Stands in for the player at the host's dialogs, and notes what the game asked. Answers come from
 * another thread, as real ones do, but are waited for, so that a run repeats exactly.
 */
public final class ScriptedShell implements Shell {
    /** In the order of GameDriver::Payments. */
    private enum Payments { ACCEPT, DECLINE, HOLD }

    private static final long MEGABYTE = 1 << 20;
    private static final Device FAST = new Device("fast device", "1", 4096 * MEGABYTE, 2048 * MEGABYTE, 2_000_000, 4);
    private static final Device SLOW = new Device("slow device", "1", 512 * MEGABYTE, 128 * MEGABYTE, 1_000_000, 1);

    private static final StringBuilder calls = new StringBuilder();
    private static Payments payments = Payments.DECLINE;
    private static Consumer<Boolean> held;

    public static void load(String libraryFolder, boolean slowDevice) {
        Host.load(Path.of(libraryFolder), new ScriptedShell(), slowDevice ? SLOW : FAST);
    }

    public static void setDevice(int megabytes, int kilohertz, int cores) {
        Host.setDevice(new Device("test device", "1", megabytes * MEGABYTE, 0, kilohertz, cores));
    }

    public static void setPayments(int answer) {
        payments = Payments.values()[answer];
    }

    public static boolean release() {
        Consumer<Boolean> answer = held;
        held = null;
        if (answer != null)
            onAnotherThread(() -> answer.accept(true));
        return answer != null;
    }

    public static void answer(int result, int payPoint) {
        onAnotherThread(() -> ZtLibCpp.onPayResult(result, payPoint));
    }

    /** One call to a line. */
    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    @Override
    public void pay(int payPoint, Consumer<Boolean> answer) {
        note("pay " + payPoint);
        if (payments == Payments.HOLD)
            held = answer;
        else
            onAnotherThread(() -> answer.accept(payments == Payments.ACCEPT));
    }

    @Override
    public void offerExit() { note("exit"); }

    @Override
    public void alert(String title, String text) { note("alert " + title + " " + text); }

    @Override
    public void report(int eventId, String text) { note("event " + eventId + " " + text); }

    private static void note(String call) {
        calls.append(call).append('\n');
        System.err.println("[host] " + call);
    }

    private static void onAnotherThread(Runnable task) {
        Thread thread = new Thread(task, "payment");
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }
}
