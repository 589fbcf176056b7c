package heron.host;

/** The game's entry points, all for the GL thread. Positions are pixels from the window's top left. */
public final class Renderer {
    private Renderer() {}

    /**
     * Starts the game and gives null, or why it could not start. Called again, it tells the game that its
     * surface is a new one.
     */
    public static native String init(int width, int height);
    /** Runs and draws one frame. In the background it does nothing. */
    public static native void render();
    /** Draws the scene as it stands. */
    public static native void redraw();
    /** The seconds that the game wants between frames. */
    public static native double frameInterval();
    /** True once the game has shut itself down. */
    public static native boolean hasEnded();

    public static native void touchBegan(int id, float x, float y);
    public static native void touchMoved(int id, float x, float y);
    public static native void touchEnded(int id, float x, float y);
    public static native void backKey();
    public static native void menuKey();

    /** Also cancels the touches that are under way. */
    public static native void enterBackground();
    public static native void enterForeground();
}
