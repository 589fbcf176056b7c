package heron.host;

import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.Font;
import java.awt.Frame;
import java.awt.GridLayout;
import java.awt.Rectangle;
import java.awt.event.KeyEvent;
import java.awt.geom.AffineTransform;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JLabel;
import javax.swing.JPanel;
import javax.swing.KeyStroke;
import javax.swing.SwingConstants;
import javax.swing.plaf.basic.BasicButtonUI;

/** A question in the game's colours, over the middle of its window. Enter agrees; Esc or closing declines. */
final class QuestionDialog {
    private static final String FONT = "Noto Sans CJK SC";
    private static final Color PANEL = new Color(0x101B2E);
    private static final Color EDGE = new Color(0x3FA9E0);
    private static final Color HEADLINE = new Color(0xFFFFFF);
    private static final Color DETAIL = new Color(0xA9C3DC);
    private static final Color YES = new Color(0xFFC83C);
    private static final Color NO = new Color(0x2A4163);
    private static final Dimension BUTTON_SIZE = new Dimension(150, 44);
    private static final int MARGIN = 24;
    private static final int GAP = 14;

    private final JDialog dialog;
    private boolean agreed;

    /** Waits for the answer; to be called on Swing's thread. The window is x, y, width and height in pixels. */
    static boolean ask(Question question, int[] window) {
        QuestionDialog asking = new QuestionDialog(question);
        asking.centreOn(new Rectangle(window[0], window[1], window[2], window[3]));
        asking.dialog.setVisible(true);
        return asking.agreed;
    }

    private QuestionDialog(Question question) {
        dialog = new JDialog((Frame) null, question.title(), true);
        JPanel content = new JPanel(new BorderLayout(GAP, GAP));
        content.setBackground(PANEL);
        content.setBorder(BorderFactory.createCompoundBorder(BorderFactory.createLineBorder(EDGE, 2),
                BorderFactory.createEmptyBorder(MARGIN, MARGIN, MARGIN, MARGIN)));
        content.add(label(question.headline(), new Font(FONT, Font.BOLD, 22), HEADLINE), BorderLayout.NORTH);
        content.add(label(question.detail(), new Font(FONT, Font.PLAIN, 16), DETAIL), BorderLayout.CENTER);
        content.add(buttons(question), BorderLayout.SOUTH);
        content.registerKeyboardAction(event -> answer(false), KeyStroke.getKeyStroke(KeyEvent.VK_ESCAPE, 0),
                JComponent.WHEN_IN_FOCUSED_WINDOW);
        content.registerKeyboardAction(event -> answer(true), KeyStroke.getKeyStroke(KeyEvent.VK_ENTER, 0),
                JComponent.WHEN_IN_FOCUSED_WINDOW);

        dialog.setContentPane(content);
        dialog.setDefaultCloseOperation(JDialog.DISPOSE_ON_CLOSE);
        dialog.setAlwaysOnTop(true);
        dialog.setResizable(false);
        dialog.pack();
    }

    private void centreOn(Rectangle pixels) {
        AffineTransform screen = dialog.getGraphicsConfiguration().getDefaultTransform();
        dialog.setLocation((int) (pixels.getCenterX() / screen.getScaleX()) - dialog.getWidth() / 2,
                (int) (pixels.getCenterY() / screen.getScaleY()) - dialog.getHeight() / 2);
    }

    private static JLabel label(String text, Font font, Color colour) {
        JLabel label = new JLabel(text, SwingConstants.CENTER);
        label.setFont(font);
        label.setForeground(colour);
        return label;
    }

    private JPanel buttons(Question question) {
        JPanel row = new JPanel(new GridLayout(1, 0, GAP, 0));
        row.setOpaque(false);
        if (question.no() != null)
            row.add(button(question.no(), false));
        row.add(button(question.yes(), true));
        return row;
    }

    private JButton button(String text, boolean agrees) {
        JButton button = new JButton(text);
        button.setUI(new BasicButtonUI());
        button.setFont(new Font(FONT, Font.BOLD, 18));
        button.setBackground(agrees ? YES : NO);
        button.setForeground(agrees ? PANEL : HEADLINE);
        button.setBorder(BorderFactory.createEmptyBorder());
        button.setPreferredSize(BUTTON_SIZE);
        button.addActionListener(event -> answer(agrees));
        return button;
    }

    private void answer(boolean agrees) {
        agreed = agrees;
        dialog.dispose();
    }
}
