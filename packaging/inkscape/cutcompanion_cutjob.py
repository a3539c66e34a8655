"""The Print and Cut effects of cutcompanion: each runs one cutjob document command on a copy
of the drawing Inkscape hands over and gives Inkscape the changed drawing back, so that the new
layers show at once and Undo takes them away again.

cutjob is found on the PATH. It runs with an argument list, never through a shell, so no value
of a dialog can become a command.

Inkscape shows whatever an effect writes on standard error in one and the same message box,
whether the effect worked or not. So a success writes nothing, or one line saying where the job
went; a failure says so in its first line and ends with a non-zero status.
"""

import os
import shutil
import subprocess
import tempfile

import inkex


# The effects' names, as their menu shows them, for the first line of a failure.
TITLES = {
    "marks": "Add registration marks",
    "cut-layer": "Cut layer",
    "save": "Save cutter job",
    "send": "Send to cutter",
}


def flag(condition, on, off):
    return [on] if condition else [off]


def millimetres(value):
    return "{:g}".format(value)


class CutjobEffect(inkex.EffectExtension):
    def add_arguments(self, pars):
        pars.add_argument("--command", default="marks")
        pars.add_argument("--use_settings", type=inkex.Boolean, default=True)
        # Registration marks
        pars.add_argument("--horizontal", type=inkex.Boolean, default=False)
        for margin in ("top", "bottom", "left", "right"):
            pars.add_argument("--" + margin, type=float, default=0.0)
        pars.add_argument("--mark_width", type=float, default=9.0)
        pars.add_argument("--mark_height", type=float, default=9.0)
        pars.add_argument("--mark_stroke", type=float, default=1.0)
        # Cut layer
        pars.add_argument("--trace", type=inkex.Boolean, default=False)
        pars.add_argument("--contour_offset", type=float, default=0.0)
        # Save and send
        pars.add_argument("--blank", type=inkex.Boolean, default=False)
        pars.add_argument("--sort", type=inkex.Boolean, default=False)
        pars.add_argument("--knife_offset", type=float, default=0.0)
        pars.add_argument("--close_offset", type=float, default=0.0)
        pars.add_argument("--allow_off_page", type=inkex.Boolean, default=False)
        pars.add_argument("--report", type=inkex.Boolean, default=True)
        pars.add_argument("--job_file", default="")
        pars.add_argument("--replace", type=inkex.Boolean, default=True)
        pars.add_argument("--continuous_send", type=inkex.Boolean, default=False)
        pars.add_argument("--copies", type=int, default=50)
        pars.add_argument("--send_now", type=inkex.Boolean, default=False)
        pars.add_argument("--cutter", default="first")
        pars.add_argument("--device", default="")

    def settings_options(self, command):
        """The options that stand in for the window's settings when they are not used."""
        opts = self.options
        if opts.use_settings:
            return []
        if command == "marks":
            args = flag(opts.horizontal, "--horizontal", "--vertical")
            # 0 keeps the margin the layout gives, as the window does.
            for margin in ("top", "bottom", "left", "right"):
                value = getattr(opts, margin)
                if value > 0:
                    args += ["--" + margin, millimetres(value)]
            return args + [
                "--mark-width", millimetres(opts.mark_width),
                "--mark-height", millimetres(opts.mark_height),
                "--mark-stroke", millimetres(opts.mark_stroke),
            ]
        if command == "cut-layer":
            args = flag(opts.trace, "--trace", "--no-trace")
            if opts.trace:
                args += ["--contour-offset", millimetres(opts.contour_offset)]
            return args
        args = flag(opts.blank, "--blank", "--no-blank")
        args += flag(opts.sort, "--sort", "--no-sort")
        args += ["--knife-offset", millimetres(opts.knife_offset)]
        args += ["--close-offset", millimetres(opts.close_offset)]
        if command == "send":
            if opts.continuous_send:
                args += ["--copies", str(opts.copies)]
            else:
                args.append("--no-copies")
        return args

    def document_path(self):
        """The drawing's own file, or "" for a drawing never saved."""
        # Inkscape names it here; inkex puts its copy's name in when Inkscape does not, and
        # that copy is deleted as soon as the effect ends.
        document = os.environ.get("DOCUMENT_PATH", "")
        if not document or os.path.abspath(document) == os.path.abspath(self.options.input_file):
            return ""
        return os.path.abspath(document)

    def job_file(self):
        """Where Save cutter job writes: the chosen file, else the drawing's name with .plt."""
        if self.options.job_file:
            return self.options.job_file
        document = self.document_path()
        if not document:
            raise inkex.AbortExtension(
                "Save the drawing first, or choose the job file in the dialog.")
        return os.path.splitext(document)[0] + ".plt"

    def device(self):
        """The --device option: none for the first attached cutter."""
        opts = self.options
        if opts.cutter != "device":
            return []
        if not opts.device.strip():
            raise inkex.AbortExtension(
                "No instance id given: type the cutter's (cutjob devices lists them), "
                "or choose the first attached.")
        return ["--device", opts.device.strip()]

    def copies(self):
        """How many times the job is sent, in words, for the summary before sending."""
        opts = self.options
        if opts.use_settings:
            return "as the window's settings say"
        if opts.continuous_send:
            return "{} (continuous send)".format(opts.copies)
        return "1"

    def command_options(self, command):
        opts = self.options
        args = []
        # cutjob works on a copy in a folder of its own: images linked by a relative name are
        # beside the drawing's own file.
        document = self.document_path()
        if document:
            args += ["--base-folder", os.path.dirname(document)]
        if command == "save":
            args += ["-o", self.job_file()]
            if opts.replace:
                args.append("--force")
        if command == "send" and opts.send_now:
            args += self.device()
        if command in ("save", "send") and opts.allow_off_page:
            args.append("--allow-off-page")
        return args

    def run_cutjob(self, cutjob, arguments, drawing):
        """Runs cutjob; its messages with the copy's name replaced by the drawing's."""
        try:
            run = subprocess.run([cutjob] + arguments, stdin=subprocess.DEVNULL,
                                 capture_output=True, text=True, check=False)
        except OSError as error:
            raise inkex.AbortExtension("cutjob could not be started: {}".format(error))
        message = run.stderr.strip()
        document = self.document_path()
        if document:
            message = message.replace(drawing, document)
        if run.returncode != 0:
            raise inkex.AbortExtension(message or "cutjob ended with {}".format(run.returncode))
        return message.splitlines()

    def preview(self, cutjob, drawing, folder):
        """Without "Send now": composes the job into a scratch file and says what would be sent.
        Nothing looks for a cutter, so this works with none attached."""
        opts = self.options
        arguments = ["save", drawing, "-o", os.path.join(folder, "preview.plt"), "--force"]
        arguments += self.settings_options("save") + self.command_options("send")
        lines = self.run_cutjob(cutjob, arguments, drawing)
        self.device()  # a missing instance id fails here already, not only when sending
        # cutjob save's status line: "Saved NAME — 4 paths, 76 cm of cut, 12.7 kB".
        summary = lines[-1].split(" — ", 1)[-1] if lines else ""
        cutter = opts.device.strip() if opts.cutter == "device" else "the first attached"
        inkex.utils.errormsg("\n".join(lines[:-1] + [
            'Not sent yet: tick "Send now" and apply again to send this job.',
            "Cutter: " + cutter,
            "Job: " + summary,
            "Copies: " + self.copies(),
        ]))

    def apply(self, cutjob, folder):
        command = self.options.command
        # The copy goes by the drawing's name, which cutjob's messages then show.
        name = os.path.basename(self.document_path())
        if not name.lower().endswith(".svg"):
            name = "drawing.svg"
        drawing = os.path.join(folder, name)
        shutil.copyfile(self.options.input_file, drawing)
        if command == "send" and not self.options.send_now:
            self.preview(cutjob, drawing, folder)
            return
        arguments = [command, drawing] + self.settings_options(command)
        lines = self.run_cutjob(cutjob, arguments + self.command_options(command), drawing)
        if command in ("marks", "cut-layer"):
            self.document = inkex.load_svg(drawing)
            # The new layers show the success; lines before the status line are warnings about
            # the drawing (images left out, elements not cut), which Inkscape's message shows.
            if len(lines) > 1:
                inkex.utils.errormsg("\n".join(lines[:-1]))
        elif lines and self.options.report:
            # Where the job went, or that it was sent. Inkscape shows it in a message box,
            # which a batch run would wait on: such a run turns the report off.
            inkex.utils.errormsg("\n".join(lines))

    def effect(self):
        title = TITLES.get(self.options.command, self.options.command)
        folder = tempfile.mkdtemp(prefix="cutcompanion-")
        try:
            cutjob = shutil.which("cutjob")
            if not cutjob:
                raise inkex.AbortExtension(
                    "cutjob was not found: install cutcompanion, or put cutjob on the PATH.")
            self.apply(cutjob, folder)
        except inkex.AbortExtension as error:
            raise inkex.AbortExtension("{} failed:\n{}".format(title, error))
        finally:
            shutil.rmtree(folder, ignore_errors=True)

if __name__ == "__main__":
    CutjobEffect().run()
