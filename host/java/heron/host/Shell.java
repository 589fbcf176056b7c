package heron.host;

import java.util.function.Consumer;

/** The host's dealings with the player. Each call comes on the GL thread and must not wait for anyone. */
public interface Shell {
    /** Answers once, on another thread, whether the player paid. */
    void pay(int payPoint, Consumer<Boolean> answer);

    void offerExit();

    void alert(String title, String text);

    /** An analytics event. */
    void report(int eventId, String text);
}
