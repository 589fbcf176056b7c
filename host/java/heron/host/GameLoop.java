package heron.host;

import java.util.concurrent.locks.LockSupport;

/** Feeds the window's events to the game and runs its frames at the pace it asks for. */
final class GameLoop {
    private static final int FINGER = 0;
    private static final long BACKGROUND_INTERVAL_NANOS = 100_000_000;
    // How long the window manager may take to hand the focus on when a dialog closes.
    private static final long FOCUS_SETTLE_NANOS = 500_000_000;

    private final DesktopShell shell;
    private final float[] mouse = new float[2];
    private boolean inBackground;
    private boolean closed;
    private long nextFrameNanos;
    private boolean dialogWasOpen;
    /** When to ask where the focus went after the last dialog closed; 0 when nothing is due. */
    private long focusCheckNanos;

    GameLoop(DesktopShell shell) {
        this.shell = shell;
    }

    /** Returns when the player has left, with the game in the background, which is when it saves. */
    void run() {
        // The logo is up before the first frame's work.
        Renderer.redraw();
        Window.present();
        System.err.println("[host] first frame shown");

        nextFrameNanos = System.nanoTime();
        while (!closed && !shell.isExitChosen() && !Renderer.hasEnded()) {
            boolean disturbed = false;
            for (Window.Event event; (event = Window.nextEvent(mouse)) != Window.Event.NONE; disturbed = true)
                handle(event);
            followFocusPastDialogs();
            // In the background nothing moves, so the picture is drawn only when the window may have lost it.
            if (!inBackground) {
                Renderer.render();
                Window.present();
            } else if (disturbed) {
                Renderer.redraw();
                Window.present();
            }
            awaitNextFrame();
        }
        if (!Renderer.hasEnded())
            setInBackground(true);
    }

    private void handle(Window.Event event) {
        switch (event) {
            case MOUSE_DOWN -> press();
            case MOUSE_MOVE -> Renderer.touchMoved(FINGER, mouse[0], mouse[1]);
            case MOUSE_UP -> Renderer.touchEnded(FINGER, mouse[0], mouse[1]);
            case BACK -> key(Renderer::backKey);
            case MENU -> key(Renderer::menuKey);
            // The host's own dialogs take the focus too, and the game runs on behind those.
            case FOCUS_LOST -> setInBackground(inBackground || !shell.isDialogOpen());
            case RETURNED -> setInBackground(false);
            case MINIMISED -> setInBackground(true);
            case RESIZED -> Renderer.init(Window.width(), Window.height());
            case CLOSE -> closed = true;
            case EXPOSED, NONE -> {}
        }
    }

    /** The game lost the focus to its dialog; once that has gone, the player may have moved on elsewhere. */
    private void followFocusPastDialogs() {
        boolean dialogOpen = shell.isDialogOpen();
        if (dialogWasOpen && !dialogOpen)
            focusCheckNanos = System.nanoTime() + FOCUS_SETTLE_NANOS;
        dialogWasOpen = dialogOpen;
        if (focusCheckNanos == 0 || System.nanoTime() < focusCheckNanos)
            return;
        focusCheckNanos = 0;
        if (!dialogOpen && Window.isFocusElsewhere())
            setInBackground(true);
    }

    private void press() {
        // Without a window manager, a click is the only sign that the player is back.
        setInBackground(false);
        Renderer.touchBegan(FINGER, mouse[0], mouse[1]);
    }

    private void key(Runnable send) {
        if (!inBackground)
            send.run();
    }

    private void setInBackground(boolean background) {
        if (background == inBackground)
            return;
        inBackground = background;
        if (background)
            Renderer.enterBackground();
        else
            Renderer.enterForeground();
    }

    /** A frame that is a little late is made up for by the next; a long stall is not. */
    private void awaitNextFrame() {
        long interval = inBackground ? BACKGROUND_INTERVAL_NANOS : (long) (Renderer.frameInterval() * 1e9);
        nextFrameNanos = Math.max(nextFrameNanos + interval, System.nanoTime() - interval);
        for (long wait; (wait = nextFrameNanos - System.nanoTime()) > 0;)
            LockSupport.parkNanos(wait);
    }
}
