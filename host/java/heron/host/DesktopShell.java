package heron.host;

import java.lang.reflect.InvocationTargetException;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.Consumer;
import javax.swing.SwingUtilities;

/** Asks the player through dialogs, each on a thread of its own while the game keeps drawing. */
final class DesktopShell implements Shell {
    private final AtomicInteger openDialogs = new AtomicInteger();
    private final AtomicBoolean offeringExit = new AtomicBoolean();
    private volatile boolean exitChosen;

    boolean isDialogOpen() { return openDialogs.get() > 0; }
    boolean isExitChosen() { return exitChosen; }

    @Override
    public void pay(int payPoint, Consumer<Boolean> answer) {
        Goods goods = Goods.at(payPoint).orElse(null);
        if (goods == null) {
            new Thread(() -> answer.accept(false), "payment").start();
            return;
        }
        String offer = goods.name() + "　￥" + goods.price() + ".00";
        ask(new Question("购买", offer, "这是模拟支付，不会收取任何费用。", "确认购买", "取消"), false, answer);
    }

    @Override
    public void offerExit() {
        if (offeringExit.getAndSet(true))
            return;
        ask(new Question("退出游戏", "要退出《苍鹭》吗？", "已保存的进度下次可以继续。", "退出", "继续游戏"), true, leave -> {
            exitChosen = leave;
            offeringExit.set(false);
        });
    }

    @Override
    public void alert(String title, String text) {
        ask(new Question(title, title, text, "确定", null), true, confirmed -> {});
    }

    @Override
    public void report(int eventId, String text) {
        System.err.println("[analytics] event " + eventId + ": " + text);
    }

    /** Always answers: with the fallback when no dialog can be shown. */
    private void ask(Question question, boolean fallback, Consumer<Boolean> answer) {
        int[] gameWindow = Window.bounds();
        openDialogs.incrementAndGet();
        Thread asker = new Thread(() -> {
            AtomicBoolean agreed = new AtomicBoolean(fallback);
            try {
                SwingUtilities.invokeAndWait(() -> agreed.set(QuestionDialog.ask(question, gameWindow)));
            } catch (InterruptedException | InvocationTargetException | RuntimeException | Error problem) {
                System.err.println("[host] cannot show a dialog: " + problem);
            }
            openDialogs.decrementAndGet();
            answer.accept(agreed.get());
        }, "dialog");
        asker.setDaemon(true);
        asker.start();
    }
}
