package heron.host;

import com.orvane.lib.cpp.ZtLibCpp;
import java.nio.file.Path;

/** Loads the game and holds what its calls into Java are answered from. */
public final class Host {
    private static Shell shell;
    private static Device device;

    private Host() {}

    public static void load(Path libraryFolder, Shell shell, Device device) {
        Host.shell = shell;
        Host.device = device;
        System.load(libraryFolder.resolve("libheron.so").toString());
        System.load(libraryFolder.resolve("libheron_host.so").toString());
        if (!ZtLibCpp.init())
            throw new UnsatisfiedLinkError("the game could not reach the Java VM");
    }

    public static void setDevice(Device device) { Host.device = device; }

    public static Shell shell() { return shell; }
    public static Device device() { return device; }
}
