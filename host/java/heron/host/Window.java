package heron.host;

/** The native window, with its GL context, font, sound and folders. For the GL thread only. */
public final class Window {
    /** In the order of WindowEvent in WindowEvents.h. */
    enum Event {
        NONE, MOUSE_DOWN, MOUSE_MOVE, MOUSE_UP, BACK, MENU, FOCUS_LOST, MINIMISED, RETURNED, RESIZED, EXPOSED, CLOSE
    }

    private static final Event[] EVENTS = Event.values();

    private Window() {}

    /**
     * Gives null, or one line that tells the player what is wrong. A size of 0 fits the screen; a hidden
     * window needs no display.
     */
    public static native String open(String resources, String saves, int width, int height, boolean hidden);
    public static native void close();
    public static native void present();
    /** Replaces the GL context by an empty one, as a phone does when its surface is re-created. */
    public static native boolean recreateContext();

    /** In pixels. */
    public static native int width();
    public static native int height();
    /** The window on the screen: x, y, width and height. */
    static native int[] bounds();

    /** True while another program's window has the keyboard; false where that cannot be told. */
    static native boolean isFocusElsewhere();

    /** In points, by the font and rasteriser that draw the text. */
    public static native float textWidth(String text, float size);
    public static native float textHeight(String text, float size);

    /** The next event; the mouse's position, if it has one, is left in `position`. */
    static Event nextEvent(float[] position) { return EVENTS[poll(position)]; }
    private static native int poll(float[] position);
}
