package heron.host;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.Arrays;
import java.util.Comparator;
import java.util.HexFormat;
import java.util.stream.Stream;
import javax.imageio.ImageIO;

/** The file operations of the device services. A failure is logged and gives the empty text. */
public final class LocalFiles {
    private LocalFiles() {}

    public static void createFolderFor(String path) {
        new File(path).getAbsoluteFile().getParentFile().mkdirs();
    }

    public static void deleteFile(String path) {
        File file = new File(path);
        if (file.isFile())
            file.delete();
    }

    /** Links are removed, not followed. */
    public static void deleteFolder(String path) {
        if (!new File(path).isDirectory())
            return;
        try (Stream<Path> entries = Files.walk(Path.of(path))) {
            entries.sorted(Comparator.reverseOrder()).forEach(entry -> entry.toFile().delete());
        } catch (IOException problem) {
            log(problem);
        }
    }

    /** The folder's names in order, separated by commas. */
    public static String list(String path) {
        String[] names = new File(path).list();
        if (names == null)
            return "";
        Arrays.sort(names);
        return String.join(",", names);
    }

    public static String md5(String path) {
        try {
            byte[] content = Files.readAllBytes(Path.of(path));
            return HexFormat.of().formatHex(MessageDigest.getInstance("MD5").digest(content));
        } catch (IOException | NoSuchAlgorithmException problem) {
            log(problem);
            return "";
        }
    }

    /** Gives the path of the copy. */
    public static String copy(String from, String to) {
        try {
            return Files.copy(Path.of(from), Path.of(to), StandardCopyOption.REPLACE_EXISTING).toString();
        } catch (IOException problem) {
            log(problem);
            return "";
        }
    }

    /** Writes the picture beside itself, with the extension ".jpg". */
    public static void convertToJpeg(String path) {
        try {
            BufferedImage picture = ImageIO.read(new File(path));
            if (picture == null)
                throw new IOException("not a picture: " + path);
            int width = picture.getWidth();
            int height = picture.getHeight();
            BufferedImage opaque = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
            opaque.setRGB(0, 0, width, height, picture.getRGB(0, 0, width, height, null, 0, width), 0, width);
            ImageIO.write(opaque, "jpg", new File(path.replaceFirst("\\.[^./]*$", "") + ".jpg"));
        } catch (IOException problem) {
            log(problem);
        }
    }

    private static void log(Exception problem) {
        System.err.println("[files] " + problem);
    }
}
