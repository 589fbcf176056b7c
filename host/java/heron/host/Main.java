package heron.host;

import java.nio.file.Path;

/** The desktop host. The property heron.home names the folder of the libraries and the resources. */
public final class Main {
    private Main() {}

    public static void main(String[] arguments) {
        Path home = Path.of(System.getProperty("heron.home", ".")).toAbsolutePath();
        String problem;
        try {
            problem = play(home, Options.parse(arguments, home));
        } catch (IllegalArgumentException | UnsatisfiedLinkError failure) {
            problem = failure.getMessage();
        }
        if (problem != null)
            System.err.println("heron: " + problem);
        System.exit(problem == null ? 0 : 1);
    }

    /** Gives null, or why the game could not start. */
    private static String play(Path home, Options options) {
        DesktopShell shell = new DesktopShell();
        Host.load(home, shell, Device.thisMachine());
        String problem = Window.open(options.resources().toString(), options.saves().toString(), options.width(),
                options.height(), false);
        if (problem == null)
            problem = Renderer.init(Window.width(), Window.height());
        if (problem == null)
            new GameLoop(shell).run();
        Window.close();
        return problem;
    }
}
